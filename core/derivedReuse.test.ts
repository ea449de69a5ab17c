import { describe, expect, it } from "vitest";
import type { NotesIndex, Outline } from "./derived";
import { sameNotesIndex, sameOutline } from "./derivedReuse";
import { storeKit } from "./storeTestKit";

function outline(): Outline {
  const chapter = { id: "c1", kind: "chapter" as const, chapterId: "c1", number: "1", title: "Metodo", label: "1", level: 1 };
  const section = { id: "h1", kind: "section" as const, chapterId: "c1", number: "1.1", title: "Fonti", label: "1.1", level: 2 };
  return { chapterNumber: { c1: "1" }, targets: { c1: { ...chapter }, h1: { ...section } }, list: [chapter, section] };
}

function notesIndex(): NotesIndex {
  const nobody = () => Object.create(null) as Record<string, never>;
  return {
    numbers: Object.assign(nobody(), { f1: 1, k1: 2 }),
    byChapter: Object.assign(nobody(), {
      c1: [
        { id: "f1", kind: "footnote" as const, number: 1, text: [{ t: "Vedi sopra.", i: false }] },
        { id: "k1", kind: "cite" as const, number: 2, text: [{ t: "Rossi, ", i: false }, { t: "Città", i: true }], sourceId: "s1", locator: "12" },
      ],
      c2: [],
    }),
    inline: nobody(),
    cited: new Set(["s1"]),
    citeCount: Object.assign(nobody(), { s1: 1 }),
    noteStyle: true,
  };
}

describe("derived values that read the same", () => {
  it("takes fresh copies with the same content as the same", () => {
    expect(sameOutline(outline(), outline())).toBe(true);
    expect(sameNotesIndex(notesIndex(), notesIndex())).toBe(true);
  });

  it.each<[string, (o: Outline) => void]>([
    ["a section renumbered", (o) => void (o.list = [o.list[0]!, { ...o.list[1]!, number: "1.2" }])],
    ["a heading retitled", (o) => void (o.list = [o.list[0]!, { ...o.list[1]!, title: "Archivi" }])],
    ["an entry gone", (o) => void (o.list = [o.list[0]!])],
    ["a chapter unnumbered", (o) => void (o.chapterNumber = { c1: "" })],
    ["a target's label", (o) => void (o.targets = { ...o.targets, h1: { ...o.targets.h1!, label: "§1.1" } })],
    ["a target more", (o) => void (o.targets = { ...o.targets, x: o.targets.h1! })],
  ])("tells an outline apart by %s", (_, change) => {
    const next = outline();
    change(next);
    expect(sameOutline(outline(), next)).toBe(false);
    expect(sameOutline(next, outline())).toBe(false);
  });

  it.each<[string, (n: NotesIndex) => void]>([
    ["a footnote's words", (n) => void (n.byChapter.c1![0]!.text[0]!.t = "Vedi sotto.")],
    ["a citation turned roman", (n) => void (n.byChapter.c1![1]!.text[1]!.i = false)],
    ["a locator", (n) => void ((n.byChapter.c1![1] as { locator: string }).locator = "13")],
    ["a note number", (n) => void ((n.numbers as Record<string, number>).k1 = 3)],
    ["a chapter's notes", (n) => void ((n.byChapter as Record<string, unknown>).c2 = n.byChapter.c1)],
    ["a chapter gone", (n) => void delete (n.byChapter as Record<string, unknown>).c2],
    ["an in-text form", (n) => void ((n.inline as Record<string, unknown>).k1 = [{ t: "(Rossi 2020)", i: false }])],
    ["a source cited", (n) => void (n.cited as Set<string>).add("s2")],
    ["a count", (n) => void ((n.citeCount as Record<string, number>).s1 = 2)],
    ["the style", (n) => void (n.noteStyle = false)],
  ])("tells a notes index apart by %s", (_, change) => {
    const next = notesIndex();
    change(next);
    expect(sameNotesIndex(notesIndex(), next)).toBe(false);
    expect(sameNotesIndex(next, notesIndex())).toBe(false);
  });

  it("keeps the store's values after an edit that changes neither, and takes new ones when they differ", () => {
    let index = notesIndex();
    const { store, sample } = storeKit({ derived: { computeOutline: () => outline(), computeNotesIndex: () => index } });
    store.getState().load(sample(), null);
    const before = store.getState();
    store.getState().updateChapter("cA", { title: "Nuovo" });
    expect(store.getState().outline).toBe(before.outline);
    expect(store.getState().notesIndex).toBe(before.notesIndex);
    index = { ...notesIndex(), noteStyle: false };
    store.getState().updateChapter("cA", { title: "Ancora" });
    expect(store.getState().notesIndex).toBe(index);
  });
});
