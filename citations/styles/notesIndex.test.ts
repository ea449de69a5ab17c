// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { NotesIndex } from "../../core/derived";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import type { EditorNode, Source, Thesis, ThesisMeta } from "../../core/thesisTypes";
import { chapter as chapterOf, p, text } from "../../editor/testNodes";
import { bibliographyTitle, buildBibliography } from "./bibliography";
import { buildNotesIndex } from "./notesIndex";
import { runsToMarkdown } from "./runs";
import { article, book, chapter as bookChapter, source, thesis as thesisSource, web } from "./testSources";

const cite = (id: string, sourceId: string, locator = ""): EditorNode => ({ type: "cite", attrs: { id, sourceId, locator } });
const fn = (id: string, note: string): EditorNode => ({ type: "footnote", attrs: { id, text: note } });

function thesisWith(chapters: EditorNode[][], meta: Partial<ThesisMeta> = {}, sources: Source[] = [book, article, web]): Thesis {
  const base = newThesis({ title: "Tesi" }, testEnv());
  return {
    ...base,
    meta: { ...base.meta, ...meta },
    sources,
    chapters: chapters.map((nodes, i) => chapterOf(`c${i + 1}`, `Capitolo ${i + 1}`, true, p(text("Testo "), ...nodes))),
  };
}

/** Each chapter's notes as "number text", italics in Markdown. */
function notes(index: NotesIndex): string[][] {
  return Object.values(index.byChapter).map((entries) => entries.map((e) => `${e.number} ${runsToMarkdown(e.text)}`));
}

const FULL_BOOK = "V. Didud, *Se questa è una città*, Einaudi, Torino 1958";
const FULL_ARTICLE = "M. Rossi, L. Bianchi, «La mobilità dolce nelle città», in *Rivista di studi urbani*, 12, 3 (2020), pp. 45–67.";

describe("buildNotesIndex in a note style", () => {
  it("writes full, Ibidem, Ivi and short forms along a chapter", () => {
    const index = buildNotesIndex(
      thesisWith([[cite("n1", "book", "10"), cite("n2", "book", "10"), cite("n3", "book", "12"), cite("n4", "book"), cite("n5", "article"), cite("n6", "book", "3")]]),
    );
    expect(notes(index)).toEqual([
      [`1 ${FULL_BOOK}, p. 10.`, "2 *Ibidem.*", "3 *Ivi*, p. 12.", "4 *Ibidem.*", `5 ${FULL_ARTICLE}`, "6 Didud, *Se questa è una città*, p. 3."],
    ]);
    expect(index.noteStyle).toBe(true);
    expect(index.byChapter["c1"]![4]).toMatchObject({ id: "n5", kind: "cite", sourceId: "article", locator: "" });
  });

  it.each([
    ["same page twice", [cite("a", "book", "5"), cite("b", "book", "5")], "*Ibidem.*"],
    ["no page twice", [cite("a", "book"), cite("b", "book")], "*Ibidem.*"],
    ["a page, then none", [cite("a", "book", "5"), cite("b", "book")], "*Ibidem.*"],
    ["none, then a page", [cite("a", "book"), cite("b", "book", "7")], "*Ivi*, p. 7."],
    ["a footnote between", [cite("a", "book", "5"), fn("f", "Vedi oltre."), cite("b", "book", "5")], "Didud, *Se questa è una città*, p. 5."],
    ["another source between", [cite("a", "book", "5"), cite("x", "article"), cite("b", "book", "5")], "Didud, *Se questa è una città*, p. 5."],
    // After a "[fonte eliminata]" note an Ibidem would point the reader at the deleted source.
    ["a deleted source between", [cite("a", "book", "5"), cite("x", "gone"), cite("b", "book", "5")], "Didud, *Se questa è una città*, p. 5."],
    ["a deleted source before the first", [cite("x", "gone"), cite("b", "book", "5")], `${FULL_BOOK}, p. 5.`],
    // Locators are compared as the pages they name.
    ["the same range written apart", [cite("a", "book", "23 – 25"), cite("b", "book", "23-25")], "*Ibidem.*"],
    ["the same pages with other spacing", [cite("a", "book", "23,25"), cite("b", "book", " 23, 25")], "*Ibidem.*"],
    ["the same chapter in other case", [cite("a", "book", "cap. 3"), cite("b", "book", "Cap.  3")], "*Ibidem.*"],
    ["another range", [cite("a", "book", "23-25"), cite("b", "book", "23-26")], "*Ivi*, pp. 23–26."],
  ])("second citation of a source with %s", (_case, nodes, expected) => {
    const chapter = notes(buildNotesIndex(thesisWith([nodes])))[0]!;
    expect(chapter[chapter.length - 1]).toBe(`${chapter.length} ${expected}`);
  });

  it("numbers footnotes and citations with one counter, restarting per chapter or running on", () => {
    const chapters = [[fn("f1", "Una nota."), cite("k1", "book", "4")], [cite("k2", "book", "4"), fn("f2", "Altra nota.")]];
    const perChapter = buildNotesIndex(thesisWith(chapters));
    expect(notes(perChapter)).toEqual([
      ["1 Una nota.", `2 ${FULL_BOOK}, p. 4.`],
      // A new chapter never opens with Ibidem, and never repeats the full form.
      ["1 Didud, *Se questa è una città*, p. 4.", "2 Altra nota."],
    ]);
    const continuous = buildNotesIndex(thesisWith(chapters, { notesRestart: "continuous" }));
    expect(continuous.numbers).toEqual({ f1: 1, k1: 2, k2: 3, f2: 4 });
    expect(notes(continuous)[1]).toEqual(["3 Didud, *Se questa è una città*, p. 4.", "4 Altra nota."]);
  });

  it("numbers a citation of a deleted source with a marker and counts it nowhere", () => {
    const index = buildNotesIndex(thesisWith([[cite("k1", "gone", "3"), cite("k2", "book")]]));
    expect(notes(index)).toEqual([["1 [fonte eliminata]", `2 ${FULL_BOOK}.`]]);
    expect(index.byChapter["c1"]![0]).toMatchObject({ kind: "cite", sourceId: "gone", locator: "3" });
    expect([...index.cited]).toEqual(["book"]);
    expect(index.citeCount).toEqual({ book: 1 });
  });

  it("visits nested nodes in document order and skips nodes without id", () => {
    const quote: EditorNode = { type: "blockquote", content: [p(cite("k1", "book")), { type: "bulletList", content: [p(fn("f1", "Nella lista."))] }] };
    const index = buildNotesIndex(thesisWith([[quote, cite("", "article"), fn("f2", "Dopo.")]]));
    expect(Object.keys(index.numbers)).toEqual(["k1", "f1", "f2"]);
    expect(index.cited.has("article")).toBe(false);
  });

  it("writes the fixed words in the rendition's language", () => {
    const index = buildNotesIndex(thesisWith([[cite("k1", "book", "1"), cite("k2", "book", "2-3"), cite("k3", "gone")]], { docLang: "de" }));
    expect(notes(index)[0]!.slice(1)).toEqual(["2 *Ebd.*, S. 2–3.", "3 [gelöschte Quelle]"]);
  });

  it("counts citations per source across chapters", () => {
    const index = buildNotesIndex(thesisWith([[cite("a", "book"), cite("b", "article")], [cite("c", "book", "2")]], { citationStyle: "chicago" }));
    expect(index.citeCount).toEqual({ book: 2, article: 1 });
    expect(index.cited).toEqual(new Set(["book", "article"]));
    expect(notes(index)[1]).toEqual(["1 Didud, *Se questa è una città*, 2."]);
  });
});

describe("buildNotesIndex in an author-date style", () => {
  it("numbers only footnotes and writes citations in the text", () => {
    const index = buildNotesIndex(thesisWith([[cite("k1", "book", "23"), fn("f1", "Nota."), cite("k2", "gone"), cite("k3", "book", "23")]], { citationStyle: "apa" }));
    expect(index.noteStyle).toBe(false);
    expect(index.numbers).toEqual({ f1: 1 });
    expect(notes(index)).toEqual([["1 Nota."]]);
    expect(Object.fromEntries(Object.entries(index.inline).map(([id, runs]) => [id, runsToMarkdown(runs)]))).toEqual({
      k1: "(Didud, 1958, p. 23)",
      k2: "[fonte eliminata]",
      k3: "(Didud, 1958, p. 23)",
    });
    expect(index.citeCount).toEqual({ book: 2 });
  });

  it("treats an unknown style as the default note style", () => {
    expect(buildNotesIndex(thesisWith([[cite("k1", "book")]], { citationStyle: "vancouver" })).noteStyle).toBe(true);
  });
});

describe("buildBibliography", () => {
  const sources = [web, thesisSource, article, bookChapter, book, source("unused", { title: "Mai citato", authors: [{ family: "Zeta", given: "" }] })];
  const entries = (t: Thesis) => buildBibliography(t, buildNotesIndex(t)).map((item) => item.source.id);

  it("lists the cited sources, or all of them, in the shared order", () => {
    const cited = thesisWith([[cite("a", "web"), cite("b", "book")], [cite("c", "article"), cite("d", "gone")]], {}, sources);
    expect(entries(cited)).toEqual(["book", "web", "article"]);
    expect(entries({ ...cited, meta: { ...cited.meta, bibliographyMode: "all" } })).toEqual(["thesis", "book", "web", "article", "chapter", "unused"]);
  });

  it("drops a source whose only citations were in a deleted chapter", () => {
    const t = thesisWith([[cite("a", "book")], [cite("b", "article")]], {}, sources);
    expect(entries({ ...t, chapters: t.chapters.slice(0, 1) })).toEqual(["book"]);
    expect(entries({ ...t, chapters: [] })).toEqual([]);
  });

  it("formats each entry in the thesis's style and language", () => {
    const t = thesisWith([[cite("a", "article")]], { citationStyle: "mla", docLang: "en" }, sources);
    expect(runsToMarkdown(buildBibliography(t, buildNotesIndex(t))[0]!.runs)).toBe(
      "Rossi, Mario and Luca Bianchi. “La mobilità dolce nelle città.” *Rivista di studi urbani*, vol. 12, n. 3, 2020, pp. 45–67. https://doi.org/10.1234/rsu.2020.3.",
    );
  });

  it("is titled by the thesis's own title, else the label of the rendition's language", () => {
    const t = thesisWith([]);
    expect(bibliographyTitle({ ...t, meta: { ...t.meta, bibliographyTitle: " Opere citate " } })).toBe("Opere citate");
    expect(bibliographyTitle({ ...t, meta: { ...t.meta, bibliographyTitle: "", docLang: "de" } })).toBe("Literaturverzeichnis");
  });
});
