import { afterEach, describe, expect, it, vi } from "vitest";
import { Editor } from "@tiptap/core";
import type { EditorDoc, EditorNode } from "../../core/thesisTypes";
import { baseExtensions, chapterExtensions } from "./index";
import { countingIds, makeEditor } from "./testEditor";

const inline = (editor: Editor): EditorNode[] => (editor.getJSON() as EditorDoc).content[0]!.content ?? [];
const top = (editor: Editor): EditorNode[] => (editor.getJSON() as EditorDoc).content;

describe("insert commands", () => {
  let editor: Editor;
  afterEach(() => editor.destroy());

  it.each<[string, (e: Editor) => boolean, EditorNode[]]>([
    ["insertAnchor with a label", (e) => e.commands.insertAnchor("Definizione"), [{ type: "anchor", attrs: { id: "id1", label: "Definizione" } }]],
    ["insertAnchor without a label", (e) => e.commands.insertAnchor(), [{ type: "anchor", attrs: { id: "id1", label: "Segnalibro" } }]],
    ["insertXref, followed by a space", (e) => e.commands.insertXref("h2x"), [{ type: "xref", attrs: { target: "h2x" } }, { type: "text", text: " " }]],
    ["insertCite", (e) => e.commands.insertCite("src1", "p. 12"), [{ type: "cite", attrs: { id: "id1", sourceId: "src1", locator: "p. 12" } }]],
    ["insertCite without a locator", (e) => e.commands.insertCite("src1"), [{ type: "cite", attrs: { id: "id1", sourceId: "src1", locator: "" } }]],
    ["insertFootnote", (e) => e.commands.insertFootnote(), [{ type: "footnote", attrs: { id: "id1", text: "" } }]],
    ["insertFootnote with text", (e) => e.commands.insertFootnote("Si veda oltre."), [{ type: "footnote", attrs: { id: "id1", text: "Si veda oltre." } }]],
  ])("%s", (_name, run, expected) => {
    editor = makeEditor({ type: "doc", content: [{ type: "paragraph", attrs: { id: "p" } }] });
    editor.commands.setTextSelection(1);
    expect(run(editor)).toBe(true);
    expect(inline(editor)).toEqual(expected);
  });

  it.each<[string, (e: Editor) => boolean]>([
    ["insertXref to a target with markup", (e) => e.commands.insertXref('x" onclick="y')],
    ["insertCite of a source id with markup", (e) => e.commands.insertCite("<b>")],
    ["insertPdfPages without valid pages", (e) => e.commands.insertPdfPages("att", [0, -1, 1.5])],
    ["setYoutubeVideo with a non-YouTube address", (e) => e.commands.setYoutubeVideo({ src: "https://vimeo.com/1" })],
    ["setYoutubeVideo with a channel page", (e) => e.commands.setYoutubeVideo({ src: "https://www.youtube.com/@canale" })],
  ])("%s inserts nothing", (_name, run) => {
    editor = makeEditor("<p>x</p>");
    const before = editor.getJSON();
    expect(run(editor)).toBe(false);
    expect(editor.getJSON()).toEqual(before);
  });

  it("insertFigure fills an empty caption and the default width", () => {
    editor = makeEditor("<p></p>");
    editor.commands.insertFigure({ imageId: "img1" });
    expect(top(editor)[0]).toEqual({
      type: "figure",
      attrs: { id: "id1", imageId: "img1", src: null, caption: "", width: 80, pending: false, outdated: false },
    });
  });

  it("insertPdfPages puts one page node per page, in list order", () => {
    editor = makeEditor("<p></p>");
    editor.commands.insertPdfPages("att", [3, 1, 2]);
    const pages = top(editor).filter((n) => n.type === "pdfPage");
    expect(pages.map((n) => [n.attrs?.attachmentId, n.attrs?.page])).toEqual([
      ["att", 3],
      ["att", 1],
      ["att", 2],
    ]);
  });

  it("insertSurveyReport", () => {
    editor = makeEditor("<p></p>");
    editor.commands.insertSurveyReport({ surveyId: "sv", reportId: "r1" });
    expect(top(editor)[0]).toMatchObject({ type: "surveyReport", attrs: { surveyId: "sv", reportId: "r1", id: "id1" } });
  });

  it.each([
    ["https://youtu.be/dQw4w9WgXcQ?t=15", { src: "https://www.youtube.com/watch?v=dQw4w9WgXcQ", start: 15 }],
    ["https://www.youtube.com/shorts/dQw4w9WgXcQ", { src: "https://www.youtube.com/watch?v=dQw4w9WgXcQ", start: 0 }],
    ["https://www.youtube.com/playlist?list=PLx1", { src: "https://www.youtube.com/playlist?list=PLx1", start: 0 }],
  ])("setYoutubeVideo %s stores the page address", (src, attrs) => {
    editor = makeEditor("<p></p>");
    expect(editor.commands.setYoutubeVideo({ src })).toBe(true);
    expect(top(editor)[0]).toMatchObject({ type: "youtube", attrs: { ...attrs, width: 560, height: 315 } });
  });
});

describe("extension lists", () => {
  it("hands the atoms the view layer's node views without redefining them", () => {
    const figureView = vi.fn(() => ({ dom: Object.assign(document.createElement("div"), { className: "figure-view" }) }));
    const footnoteView = vi.fn(() => ({ dom: Object.assign(document.createElement("span"), { className: "note-view" }) }));
    const editor = new Editor({
      extensions: chapterExtensions({ newId: countingIds(), nodeViews: { figure: figureView, footnote: footnoteView } }),
      content: `<p>a<sup data-footnote data-text="n"></sup></p><figure data-figure data-width="50"></figure>`,
    });
    expect(editor.view.dom.querySelector(".figure-view")).not.toBeNull();
    expect(editor.view.dom.querySelector(".note-view")).not.toBeNull();
    expect(editor.getHTML()).toContain('data-width="50"');
    editor.destroy();
  });

  it("keeps the chapter's extras out of the base group, in the written order", () => {
    const base = baseExtensions().map((e) => e.name);
    const chapter = chapterExtensions().map((e) => e.name);
    expect(chapter.slice(0, base.length)).toEqual(base);
    expect(base).not.toContain("placeholder");
    expect(chapter.slice(base.length)).toEqual(["placeholder", "characterCount", "pdfLock", "pasteCleaning"]);
    const order = ["starterKit", "textAlign", "youtube", "uniqueIds", "anchor", "xref", "figure", "cite", "footnote", "pdfPage", "surveyReport"];
    const positions = order.map((n) => base.indexOf(n));
    expect(positions.every((pos, i) => pos >= 0 && (i === 0 || pos > positions[i - 1]!))).toBe(true);
  });

  it("shows the placeholder text and counts characters", () => {
    const editor = makeEditor("<p></p>");
    expect(editor.view.dom.querySelector("[data-placeholder]")?.getAttribute("data-placeholder")).toBe(
      "Inizia a scrivere, oppure incolla del testo da Word, PDF o da una pagina web…",
    );
    editor.commands.insertContent("dodici lettere");
    expect(editor.storage.characterCount.characters()).toBe(14);
    editor.destroy();
  });
});
