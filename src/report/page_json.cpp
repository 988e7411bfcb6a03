/*
 * Turns the page's plain structs into JSON text. Each function chains calls on a JsonObject, which
 * keeps the fields in call order, and builds nested parts first with jsonArray() or another
 * function here. Strings go in through text(), which quotes and escapes them, while finished JSON
 * goes in through raw(), which copies it unchanged. The field names are what the reader of the
 * JSON looks up, so renaming one here means changing it there too.
 */
#include "report/page_json.h"

#include "report/json_writer.h"
#include "report/view_state_json.h"

namespace pdc {

namespace {
// Named texts as one JSON object, in their order.
std::string namedTextsJson(const std::vector<std::pair<std::string, std::string>>& texts) {
    // The names become the object's keys. JsonObject does not look for duplicates, so a name given
    // twice would be written twice. An empty list gives {}.
    JsonObject object;
    for (const auto& [name, text] : texts) object.text(name, text);
    return object.done();
}
// An array of name and caption pairs, not an object keyed by name, because the order of the
// controls carries meaning and JSON promises order only for arrays.
std::string namedCaptionsJson(const std::vector<NamedCaption>& controls) {
    return jsonArray(controls, [](const NamedCaption& c) {
        return JsonObject().text("name", c.name).text("caption", c.caption).done();
    });
}
}  // namespace

// Lists and nested objects must go through raw(): text() would quote them again, and the reader
// would get a string where it expects a structure.
std::string pageTextsJson(const PageTextSet& t) {
    return JsonObject()
        .text("baseCaption", t.baseCaption)
        .text("about", t.about)
        .raw("contents", textListJson(t.contents))
        .raw("menus", namedTextsJson(t.menus))
        .raw("captions", namedTextsJson(t.captions))
        .raw("boxes", namedCaptionsJson(t.boxes))
        .raw("optionGroups",
             jsonArray(t.optionGroups,
                       [](const NamedOptionGroup& g) {
                           return JsonObject().text("name", g.name).raw("buttons", namedCaptionsJson(g.buttons)).done();
                       }))
        .raw("roomFields", textListJson(t.roomFields))
        .raw("optional", namedTextsJson(t.optional))
        .done();
}

// An empty list gives [], so the reader finds an array in either case.
std::string textListJson(const std::vector<std::string>& texts) {
    return jsonArray(texts, [](const std::string& text) { return jsonString(text); });
}

std::string modelToEditJson(std::string_view name, bool sourceKept, const ModelEntryForm& f) {
    // The choices by their numbers, as the page's selects hold them.
    const auto index = [](auto e) { return jsonNumber(static_cast<int>(e)); };
    const std::string tables = jsonArray(f.tables, [](const ModelEntryTable& t) {
        return JsonObject().text("aspect", t.aspect).text("rows", t.rows).done();
    });
    // The typed fields go out as strings, even those that hold numbers, so that half-typed or
    // empty input comes back as it was. A convention not yet chosen is written as -1, which keeps
    // it apart from the numbers of the real choices.
    const std::string form = JsonObject()
                                 .text("name", f.name)
                                 .text("panel", f.panel)
                                 .text("lumens", f.lumens)
                                 .raw("source", index(f.source))
                                 .raw("tables", tables)
                                 .raw("distanceUnit", index(f.distanceUnit))
                                 .raw("sizeUnit", index(f.sizeUnit))
                                 .text("wideThrow", f.wideThrow)
                                 .text("teleThrow", f.teleThrow)
                                 .text("minDiagonal", f.minDiagonal)
                                 .text("maxDiagonal", f.maxDiagonal)
                                 .raw("offsets", index(f.offsets))
                                 .text("offsetPercent1", f.offsetPercent1)
                                 .text("offsetPercent2", f.offsetPercent2)
                                 .raw("convention", f.convention ? index(*f.convention) : "-1")
                                 .done();
    // The name outside the form is the caller's own argument and is separate from f.name inside
    // it; nothing here makes the two agree.
    return JsonObject().text("name", name).flag("sourceKept", sourceKept).raw("form", form).done();
}

// Built in three levels: the document, its sections, and the wide lines in each section. The label
// share is the shared constant 0.42, not part of the content, and is sent along so that the page
// can lay out its label column by the same limit.
std::string reportContentJson(const ReportContent& content) {
    return JsonObject()
        .text("title", content.title)
        .raw("heading", detailsJson(content.heading))
        .raw("sections", jsonArray(content.sections,
                                   [](const ReportSection& section) {
                                       return JsonObject()
                                           .text("heading", section.heading)
                                           .raw("lines", detailsJson(section.lines))
                                           .raw("wideLines", jsonArray(section.wideLines,
                                                                       [](const ReportWideLine& line) {
                                                                           // The pieces stay separate array elements instead of
                                                                           // one joined string, since a line may break only
                                                                           // between them.
                                                                           return JsonObject()
                                                                               .text("label", line.label)
                                                                               .raw("pieces",
                                                                                    jsonArray(line.pieces, jsonString))
                                                                               .done();
                                                                       }))
                                           .done();
                                   }))
        .number("diagramsAfter", static_cast<double>(content.diagramsAfter))
        .number("labelShare", ReportLabelShare)
        .text("fileName", content.fileName)
        .done();
}

std::string reportDetailsJson(std::string_view project, std::string_view customer, std::string_view room,
                              std::string_view note) {
    // The four arguments have the same type, so a swapped pair would still compile; their order
    // must be kept at the call. An empty one is written as "" and its field stays present.
    return JsonObject()
        .text("project", project)
        .text("customer", customer)
        .text("room", room)
        .text("note", note)
        .done();
}

}  // namespace pdc
