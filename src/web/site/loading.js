// Outside the module's imports, so that it runs when they never arrive: a start that has not
// happened in 10 s says so, and the word goes once the calculator starts after all. The module
// brings the translations, so the words come with this script (StalledWords, put before it at
// build time from the shipped language files), in the first of the browser's languages shipped
// (its language part, as the module picks a first visit's language), else in English.
const StallTime = 10000;

function stalledLanguage() {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = String(tag).split(/[-_.@]/)[0].toLowerCase();
    if (Object.hasOwn(StalledWords, code)) return code;
  }
  return 'en';
}

setTimeout(() => {
  const stalled = document.getElementById('stalled');
  if (document.body.dataset.ready) return;
  const language = stalledLanguage();
  stalled.lang = language;
  stalled.textContent = StalledWords[language];
  stalled.hidden = false;
  new MutationObserver((_, observer) => {
    stalled.hidden = true;
    observer.disconnect();
  }).observe(document.body, { attributes: true, attributeFilter: ['data-ready'] });
}, StallTime);
