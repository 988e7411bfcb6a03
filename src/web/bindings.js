// The session class and the choices of bindings.cpp as the page uses them, built into the module's
// loader (it sees the loader's own names: the memory, malloc, the UTF-8 helpers, the file system).
// A choice is an object with its number as value; the Add form's tables are a list with push_back,
// size, get and delete; a call's strings go in as UTF-8 and its answer comes back as a string.
// The closure compiler renames every name it sees unquoted: what the page reads or gives is quoted.

// Each method: its arguments (s a string, n a number, b a flag, e a choice, f the Add form) and
// what it returns: a string, unless marked ? (a flag) or - (nothing).
const sessionMethods =
  'start:ss shippedFiles: ?seedDataFolder:sss state: focusBox:e typeText:es pressEnter:e clickEnterButton:e ' +
  'leaveBox:e pickModel:n clickOption:es chooseAspectEntry:n answerOtherAspect:ss choosePrecision:n ' +
  'modelListBox:n open:s save:s saveAs:s installCatalogue:s calculationLink: openLink:s ' +
  'restoreShippedCatalogue: takeChangedFile:s chooseLanguage:s removeSelectedModel: evaluateModel:fs ' +
  'addModel:f modelToEdit: editModel:sf answerRemoveModel:b setGain:s editRoom:es chooseContent:n ' +
  'compareTable:sssb compareCsv:sss pickComparedModel:nn fit:ss printDetails:s reportContent:nnn ' +
  'reportDetails: setReportDetails:ssss storageRefused:sbs -storageKept:s texts: conventionPicture:e';

const answerDecoder = new TextDecoder();
const answerOf = (pointer) => answerDecoder.decode(HEAPU8.subarray(pointer, pointer + _pdcAnswerSize()));

// A string's bytes in the module's memory, freed by the caller: the pointer and the count.
function bytesOf(value, held) {
  if (typeof value != 'string') throw new TypeError('not a string: ' + value);
  const size = lengthBytesUTF8(value);
  const pointer = _malloc(size + 1);
  held.push(pointer);
  stringToUTF8(value, pointer, size + 1);
  return [pointer, size];
}

// The Add form's fields, in bindings.cpp's order.
const formTexts = 'name panel lumens wideThrow teleThrow minDiagonal maxDiagonal offsetPercent1 offsetPercent2'.split(' ');
function putForm(form, held) {
  const choice = (field) => form[field]['value'];
  _pdcFormBegin(choice('source'), choice('distanceUnit'), choice('sizeUnit'), choice('offsets'), form['convention']);
  formTexts.forEach((field, i) => _pdcFormText(i, ...bytesOf(form[field], held)));
  for (const table of form['tables'].tables) _pdcFormTable(...bytesOf(table['aspect'], held), ...bytesOf(table['rows'], held));
}

function WebSession() {
  this.session = _pdcNew();
}
for (const method of sessionMethods.split(' ')) {
  const [, returns, name, kinds] = method.match(/([?-]?)(\w+):(\w*)/);
  const exported = '_pdc' + name[0].toUpperCase() + name.slice(1);
  WebSession.prototype[name] = function (...args) {
    const held = [];
    try {
      const wire = [this.session];
      [...kinds].forEach((kind, i) => {
        const value = args[i];
        if (kind == 's') wire.push(...bytesOf(value, held));
        else if (kind == 'e') wire.push(value['value']);
        else if (kind == 'b') wire.push(value ? 1 : 0);
        else if (kind == 'f') putForm(value, held);
        else wire.push(value);
      });
      const result = Module[exported](...wire);
      return returns == '?' ? !!result : returns == '-' ? undefined : answerOf(result);
    } finally {
      held.forEach(_free);
    }
  };
}
Module['WebSession'] = WebSession;

function ModelEntryTables() {
  this.tables = [];
}
ModelEntryTables.prototype['push_back'] = function (table) {
  this.tables.push({ 'aspect': table['aspect'], 'rows': table['rows'] });
};
ModelEntryTables.prototype['size'] = function () {
  return this.tables.length;
};
ModelEntryTables.prototype['get'] = function (i) {
  const table = this.tables[i];
  return table && Object.assign({}, table);
};
ModelEntryTables.prototype['delete'] = function () {};
Module['ModelEntryTables'] = ModelEntryTables;

// The file system as the page uses it: a file written, read and removed, a folder made.
Module['FS'] = {
  'writeFile': (path, bytes) => FS.writeFile(path, bytes),
  'readFile': (path) => FS.readFile(path),
  'unlink': (path) => FS.unlink(path),
  'mkdir': (path) => FS.mkdir(path),
};

// The choices by name, once the module runs.
addOnPostRun(() => {
  const choices = JSON.parse(answerOf(_pdcChoiceNames()));
  for (const kind in choices) Module[kind] = Object.fromEntries(choices[kind].map((name, value) => [name, { 'value': value }]));
});
