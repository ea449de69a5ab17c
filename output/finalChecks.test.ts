import { describe, expect, it } from "vitest";
import { testEnv } from "../core/modelTestEnv";
import { newThesis } from "../core/thesisDefaults";
import type { EditorNode, Thesis } from "../core/thesisTypes";
import { buildOutline } from "../editor/outline";
import { chapter, figure, h, imageRecord, p, text, xref } from "../editor/testNodes";
import { checksSummary, finalChecks } from "./finalChecks";

const words = (n: number) => Array.from({ length: n }, (_, i) => `parola${i}`).join(" ");
const cite = (sourceId: string): EditorNode => ({ type: "cite", attrs: { id: `k${sourceId}`, sourceId } });
const footnote = (note: string): EditorNode => ({ type: "footnote", attrs: { text: note } });

const image = (id: string, license: string) => imageRecord(id, license);

/** A thesis that passes every check. */
function sound(): Thesis {
  const thesis = newThesis({ title: "Porti", author: "Ada", university: "Pisa", supervisor: "Prof. Neri" }, testEnv());
  return {
    ...thesis,
    chapters: [
      chapter("c1", "Introduzione", false, p(text(words(30)))),
      chapter("c2", "Capitolo 1", true, h(2, "s1", "Il porto"), p(text(words(30)), xref("s1"), cite("src1")), figure("f1", "Molo", { imageId: "img1" })),
    ],
    images: [image("img1", "by-nc")],
    sources: [{ id: "src1" } as Thesis["sources"][number]],
  };
}

const run = (thesis: Thesis) => finalChecks(thesis, buildOutline(thesis.chapters, "it"));

describe("checks before the final version", () => {
  it("passes a sound thesis with no summary", () => {
    const results = run(sound());
    expect(results).toEqual([
      { ok: true, text: "Tutte le figure hanno una licenza valida" },
      { ok: true, text: "Tutti i rimandi interni sono validi" },
      { ok: true, text: "Tutte le citazioni hanno la loro fonte" },
      { ok: true, text: "Nessun capitolo vuoto" },
      { ok: true, text: "Frontespizio completo" },
    ]);
    expect(checksSummary(results)).toBe("");
  });

  it("counts figures never given a licence and figures whose image was deleted", () => {
    const base = sound();
    const thesis = {
      ...base,
      images: [image("img1", "unknown")],
      chapters: [...base.chapters, chapter("c3", "Appendice", false, p(text(words(30))), figure("f2", "", { imageId: "deleted" }), figure("f3"))],
    };
    expect(run(thesis)[0]).toEqual({ ok: false, text: "3 figure con licenza da verificare" });
  });

  it("counts references whose target heading was deleted and citations of a deleted source", () => {
    const base = sound();
    const broken = chapter("c2", "Capitolo 1", true, p(text(words(30)), xref("s1"), xref("s1"), cite("src1"), cite("src1"), cite("src1")));
    const results = run({ ...base, chapters: [base.chapters[0]!, broken], sources: [] });
    expect(results.slice(1, 3)).toEqual([
      { ok: false, text: "2 rimandi interni non validi" },
      { ok: false, text: "3 citazioni di fonti eliminate" },
    ]);
    expect(checksSummary(results)).toBe("Ci sono 2 punti da controllare. Puoi correggerli prima o procedere comunque.");
  });

  it("lists every chapter of a new thesis as almost empty", () => {
    const thesis = newThesis({ title: "T", author: "A", university: "U", supervisor: "S" }, testEnv());
    const results = run(thesis);
    expect(results[3]).toEqual({ ok: false, text: "Capitoli quasi vuoti: Introduzione, Primo capitolo, Conclusioni" });
    expect(checksSummary(results)).toBe("C’è un punto da controllare. Puoi correggerlo prima o procedere comunque.");
  });

  it.each<[string, Thesis["chapters"][number], boolean]>([
    ["a title with a short sentence is almost empty", chapter("c", "Metodo", true, p(text("Una frase breve."))), false],
    ["a title of 30 words alone is enough", chapter("c", words(30), true), true],
    ["29 words of text and a one-word title make 30", chapter("c", "Metodo", true, p(text(words(29)))), true],
    ["footnote texts do not count, captions do", chapter("c", "Metodo", true, p(text(words(20)), footnote(words(40))), figure("f", words(9))), true],
    ["words split by a note are two", chapter("c", "Metodo", true, p(text(words(27) + " a"), footnote("x"), text("b"))), true],
  ])("word rule: %s", (_, only, ok) => {
    expect(run({ ...sound(), chapters: [only] })[3]!.ok).toBe(ok);
  });

  it("names the missing title-page fields in order", () => {
    const base = sound();
    const thesis = { ...base, meta: { ...base.meta, university: " ", supervisor: "" } };
    expect(run(thesis)[4]).toEqual({ ok: false, text: "Dati del frontespizio mancanti: università, relatore" });
    const bare = { ...base, meta: { ...base.meta, title: "", author: "", university: "", supervisor: "" } };
    expect(run(bare)[4]!.text).toBe("Dati del frontespizio mancanti: titolo, candidato/a, università, relatore");
  });
});
