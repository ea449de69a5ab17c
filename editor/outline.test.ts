import { describe, expect, it } from "vitest";
import { buildOutline } from "./outline";
import { anchor, chapter, figure, h, p, text } from "./testNodes";

const labels = (outline: ReturnType<typeof buildOutline>) => outline.list.map((e) => [e.id, e.number, e.label]);

describe("buildOutline", () => {
  const intro = chapter("intro", "Introduzione", false, h(2, "i1", "Premessa"), h(3, "i11", "Dettaglio"));
  const a = chapter("a", "Teoria", true, h(2, "a1", "Quadro"));
  const b = chapter("b", "Metodo", true, h(2, "b1", "Dati"), h(3, "b11", "Fonti"), h(2, "b2", "Analisi"));

  it("numbers chapters, sections and subsections, leaving unnumbered chapters out of the count", () => {
    const outline = buildOutline([intro, a, b], "it");
    expect(outline.chapterNumber).toEqual({ intro: "", a: "1", b: "2" });
    expect(labels(outline)).toEqual([
      ["intro", "", "«Introduzione»"],
      ["i1", "1", "§ 1"],
      ["i11", "1.1", "§ 1.1"],
      ["a", "1", "Capitolo 1"],
      ["a1", "1.1", "§ 1.1"],
      ["b", "2", "Capitolo 2"],
      ["b1", "2.1", "§ 2.1"],
      ["b11", "2.1.1", "§ 2.1.1"],
      ["b2", "2.2", "§ 2.2"],
    ]);
    expect(outline.targets["b11"]).toEqual({
      id: "b11",
      kind: "section",
      chapterId: "b",
      number: "2.1.1",
      title: "Fonti",
      label: "§ 2.1.1",
      level: 3,
    });
    expect(outline.targets["intro"]).toMatchObject({ kind: "chapter", level: 1, title: "Introduzione" });
  });

  it("renumbers by the current order: moving B before A turns § 2.1 into § 1.1", () => {
    expect(buildOutline([intro, b, a], "it").targets["b1"]!.label).toBe("§ 1.1");
  });

  it("numbers a level-3 heading before any level-2 one as N.0.n, and restarts subsections at each section", () => {
    const c = chapter("c", "C", true, h(3, "x", "Prima"), h(2, "y", "Sezione"), h(3, "z", "Sotto"));
    const outline = buildOutline([chapter("a", "A", true), c], "it");
    expect(labels(outline).slice(2)).toEqual([
      ["x", "2.0.1", "§ 2.0.1"],
      ["y", "2.1", "§ 2.1"],
      ["z", "2.1.1", "§ 2.1.1"],
    ]);
  });

  it("counts headings without id, takes a missing level as 2 and does not number other levels", () => {
    const c = chapter("c", "C", true, h(2, null, "Senza id"), h(undefined, "s", "Senza livello"), h(4, "q", "Quarto"), h(2, "t", "Terza"));
    expect(labels(buildOutline([c], "it")).slice(1)).toEqual([
      ["s", "1.2", "§ 1.2"],
      ["q", "", "«Quarto»"],
      ["t", "1.3", "§ 1.3"],
    ]);
  });

  it("numbers figures per chapter with the figure word of the language, and skips plain ones", () => {
    const c = chapter(
      "c",
      "C",
      true,
      figure("f1", "Mappa"),
      figure(null),
      { type: "blockquote", content: [figure("qr", "", { plain: true }), figure("f3")] },
    );
    const u = chapter("u", "Appendice", false, figure("g1", "Tabella"));
    const de = buildOutline([c, u], "de");
    expect(labels(de).filter(([, , label]) => label!.startsWith("Abb."))).toEqual([
      ["f1", "1.1", "Abb. 1.1"],
      ["f3", "1.3", "Abb. 1.3"],
      ["g1", "1", "Abb. 1"],
    ]);
    expect(de.targets["f3"]).toMatchObject({ kind: "figure", title: "Figura", level: 4 });
    expect(de.targets["qr"]).toBeUndefined();
    expect(buildOutline([c], "zh").targets["f1"]!.label).toBe("图 1.1");
  });

  it("lists bookmarks at any depth, without number, under their label or the default one", () => {
    const c = chapter(
      "c",
      "C",
      true,
      p(text("uno "), anchor("m1", "Qui")),
      { type: "bulletList", content: [{ type: "listItem", content: [p(anchor("m2"))] }] },
      h(2, "s", "Dopo"),
    );
    const outline = buildOutline([c], "en");
    expect(labels(outline)).toEqual([
      ["c", "1", "Chapter 1"],
      ["m1", "", "«Qui»"],
      ["m2", "", "«Segnalibro»"],
      ["s", "1.1", "§ 1.1"],
    ]);
    expect(outline.targets["m2"]).toMatchObject({ kind: "anchor", title: "Segnalibro", level: 4, chapterId: "c" });
  });

  it("labels chapters 第N章 in Chinese and Japanese", () => {
    expect(buildOutline([a, b], "ja").targets["b"]!.label).toBe("第2章");
  });

  it("takes a section's title from the plain text of the heading", () => {
    const c = chapter("c", "C", true, {
      type: "heading",
      attrs: { level: 2, id: "s" },
      content: [text("Uno "), { type: "text", text: "due", marks: [{ type: "bold" }] }],
    });
    expect(buildOutline([c], "it").targets["s"]!.title).toBe("Uno due");
  });

  it("keeps the first of two entries with the same id as the target", () => {
    const c = chapter("c", "C", true, h(2, "dup", "Primo"), h(2, "dup", "Secondo"));
    const outline = buildOutline([c], "it");
    expect(outline.list).toHaveLength(3);
    expect(outline.targets["dup"]!.title).toBe("Primo");
  });

  it("follows a changed chapter while an unchanged one keeps its entries", () => {
    const first = buildOutline([a, b], "it");
    const edited = { ...a, content: { ...a.content, content: [h(2, "new", "Nuovo"), ...a.content.content] } };
    const second = buildOutline([edited, b], "it");
    expect(second.targets["a1"]!.label).toBe("§ 1.2");
    expect(second.targets["b1"]).toBe(first.targets["b1"]);
    expect(buildOutline([b, edited], "it").targets["b1"]!.label).toBe("§ 1.1");
  });

  it("gives an empty outline for no chapters", () => {
    expect(buildOutline([], "it")).toEqual({ chapterNumber: {}, targets: {}, list: [] });
  });
});
