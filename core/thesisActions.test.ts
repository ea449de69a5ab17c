import { describe, expect, it, vi } from "vitest";
import { chapterNumbers } from "./derived";
import { START, doc, storeKit } from "./storeTestKit";
import type { Chapter, EditorDoc } from "./thesisTypes";

const HOUR = "2026-05-03T10";
const DAY = "2026-05-03";

function opened(options: Parameters<typeof storeKit>[0] = {}) {
  const kit = storeKit(options);
  kit.store.getState().load(kit.sample(), null);
  const s = () => kit.store.getState();
  const ids = () => s().project!.chapters.map((c) => c.id);
  return { ...kit, s, ids };
}

describe("chapters", () => {
  it("adds a new chapter at the end when none is selected, after the first when that one is", () => {
    const { s, ids } = opened();
    s().selectChapter("");
    const last = s().addChapter(null);
    expect(ids()).toEqual(["cA", "cB", "cC", last]);
    expect(s().project!.chapters[3]).toMatchObject({ title: "Nuovo capitolo", numbered: true, content: { type: "doc" } });
    expect(s().currentChapterId).toBe(last);
    const second = s().addChapter("cA");
    expect(ids()).toEqual(["cA", second, "cB", "cC", last]);
  });

  it("adds a given chapter, with an id of its own when its id is taken", () => {
    const { s, ids } = opened();
    const copy = { ...s().project!.chapters[1]! };
    const id = s().addChapter("cB", copy);
    expect(id).not.toBe("cB");
    expect(ids()).toEqual(["cA", "cB", id, "cC"]);
  });

  it("appends several chapters and opens the first, and ignores an empty list", () => {
    const { s, ids } = opened();
    const before = s().project;
    s().addChapters([]);
    expect(s().project).toBe(before);
    const imported: Chapter[] = [
      { id: "i1", title: "Importato", numbered: true, content: doc("a") },
      { id: "i2", title: "Due", numbered: true, content: doc("b") },
    ];
    s().addChapters(imported);
    expect(ids()).toEqual(["cA", "cB", "cC", "i1", "i2"]);
    expect(s().currentChapterId).toBe("i1");
  });

  it("refuses to add on a frozen thesis and answers with the current chapter", () => {
    const { s, store } = opened();
    store.setState({ project: { ...s().project!, frozen: { at: 1, salt: "", pinHash: "" } }, currentChapterId: "cB" });
    expect(s().addChapter(null)).toBe("cB");
    store.setState({ currentChapterId: null });
    expect(s().addChapter(null)).toBe("");
  });

  it.each([
    ["the current one", "cB", "cB", ["cA", "cC"], "cA"],
    ["the current first one", "cA", "cA", ["cB", "cC"], "cB"],
    ["another one", "cC", "cA", ["cB", "cC"], "cC"],
  ])("removes %s and keeps a sensible selection", (_, current, removed, left, selected) => {
    const { s, ids } = opened();
    s().selectChapter(current);
    s().removeChapter(removed);
    expect(ids()).toEqual(left);
    expect(s().currentChapterId).toBe(selected);
  });

  it("never removes the last chapter", () => {
    const { s, ids } = opened();
    s().removeChapter("cA");
    s().removeChapter("cB");
    const before = s().project;
    s().removeChapter("cC");
    expect(ids()).toEqual(["cC"]);
    expect(s().project).toBe(before);
  });

  it("moves a chapter and hands the renumbering the old numbers", () => {
    const renumberTitles = vi.fn((chapters: Chapter[]) => chapters);
    const { s, ids } = opened({ derived: { renumberTitles } });
    const old = chapterNumbers(s().project!.chapters);
    s().moveChapter(2, 0);
    expect(ids()).toEqual(["cC", "cA", "cB"]);
    expect(renumberTitles).toHaveBeenLastCalledWith(s().project!.chapters, old, "it");
    s().updateChapter("cA", { numbered: true });
    expect(renumberTitles).toHaveBeenCalledTimes(2);
    s().updateChapter("cA", { title: "Solo il titolo" });
    expect(renumberTitles).toHaveBeenCalledTimes(2);
  });

  it("changes one chapter and shares everything else", () => {
    const { s } = opened();
    const before = s().project!;
    s().updateChapter("cB", { content: doc("due tre quattro") });
    const after = s().project!;
    expect(after.chapters[0]).toBe(before.chapters[0]);
    expect(after.chapters[2]).toBe(before.chapters[2]);
    expect(after.chapters[1]).not.toBe(before.chapters[1]);
    expect(before.chapters[1]!.content).toEqual(doc("due tre"));
    for (const key of ["meta", "layout", "notes", "sources", "images"] as const) expect(after[key]).toBe(before[key]);
  });

  it("ignores an unknown chapter", () => {
    const { s } = opened();
    const before = s().project;
    s().updateChapter("nessuno", { title: "X" });
    expect(s().project).toBe(before);
    expect(s().dirty).toBe(false);
  });
});

describe("word-count bookkeeping", () => {
  const words = (n: number, from = 0) => Array.from({ length: n }, (_, i) => `parola${from + i}`).join(" ");

  it("records three words replaced by five as two added in the current hour", () => {
    const { s } = opened();
    s().updateChapter("cB", { content: doc("uno due tre") });
    const base = s().project!.stats.buckets[HOUR]!;
    s().updateChapter("cB", { content: doc("cinque sei sette otto nove") });
    expect(s().project!.stats.buckets[HOUR]).toEqual({ s: 0, a: base.a + 2, r: base.r });
  });

  it("records a deleted paragraph of 40 words as 40 removed and sets the day's total with titles", () => {
    const { s } = opened();
    const long: EditorDoc = doc("intro", words(40));
    s().updateChapter("cC", { content: long });
    const after = s().project!.stats;
    s().updateChapter("cC", { content: doc("intro") });
    const stats = s().project!.stats;
    expect(stats.buckets[HOUR]!.r - (after.buckets[HOUR]!.r ?? 0)).toBe(40);
    // "uno" + "due tre" + "intro" and the titles A, B, C.
    expect(stats.daily[DAY]).toBe(1 + 2 + 1 + 3);
  });

  it("leaves the statistics alone when the count does not change", () => {
    const { s } = opened();
    const stats = s().project!.stats;
    s().updateChapter("cB", { content: doc("tre due") });
    expect(s().project!.stats).toBe(stats);
    s().updateChapter("cB", { title: "Titolo molto più lungo" });
    expect(s().project!.stats).toBe(stats);
  });

  it("records active time in the hour and the day's total once", () => {
    const { s, setNow } = opened();
    s().recordActiveTime(15);
    setNow(START + 15_000);
    s().recordActiveTime(15);
    expect(s().project!.stats.buckets[HOUR]).toEqual({ s: 30, a: 0, r: 0 });
    expect(s().project!.stats.daily).toEqual({ [DAY]: 7 });
  });

  it("keeps a language's work apart", () => {
    const { s } = opened();
    s().recordLangActivity("en", { s: 15 });
    s().recordLangActivity("en", { a: 3 }, 120);
    const stats = s().project!.stats;
    expect(stats.byLang).toEqual({ en: { buckets: { [HOUR]: { s: 15, a: 3, r: 0 } }, daily: { [DAY]: 120 } } });
    expect(stats.buckets).toEqual({});
  });
});

describe("lists", () => {
  it("prepends notes, resources, images and sources, appends attachments and surveys", () => {
    const { s, now } = opened();
    s().addNote("prima");
    s().addNote("seconda");
    expect(s().project!.notes.map((n) => n.text)).toEqual(["seconda", "prima"]);
    expect(s().project!.notes[0]).toMatchObject({ createdAt: now(), used: false });
    s().addResource({ url: "https://a", title: "A", note: "" });
    s().addResource({ url: "https://b", title: "B", note: "" });
    expect(s().project!.resources.map((r) => r.title)).toEqual(["B", "A"]);
    const image = s().addImage({ name: "foto", src: "data:,", width: 1, height: 1, license: "cc-by", author: "", sourceUrl: "", licenseUrl: "", licenseVerified: false })!;
    expect(image).toMatchObject({ addedAt: now(), name: "foto" });
    expect(s().project!.images[0]).toBe(image);
    const first = s().addAttachment({ name: "a.pdf", pages: 1, sha256: "", pageImages: [null], pdf: "" })!;
    const second = s().addAttachment({ name: "b.pdf", pages: 1, sha256: "", pageImages: [null], pdf: "" })!;
    expect(s().project!.attachments).toEqual([first, second]);
    s().addSurvey({ id: "v1" });
    s().addSurvey({ id: "v2" });
    expect(s().project!.surveys.map((v) => v.id)).toEqual(["v1", "v2"]);
  });

  it("merges a patch but never changes an entry's id, and removes by id", () => {
    const { s } = opened();
    s().addNote("testo");
    const id = s().project!.notes[0]!.id;
    s().updateNote(id, { used: true, id: "altro" } as never);
    expect(s().project!.notes[0]).toMatchObject({ id, text: "testo", used: true });
    s().removeNote(id);
    expect(s().project!.notes).toEqual([]);
  });

  it("stamps a survey change with the time, from a patch or a function", () => {
    const { s, setNow } = opened();
    s().addSurvey({ id: "v1", status: "draft" });
    setNow(START + 10);
    s().updateSurvey("v1", { status: "open" });
    expect(s().project!.surveys[0]).toEqual({ id: "v1", status: "open", updatedAt: START + 10 });
    s().updateSurvey("v1", (v) => ({ ...v, status: "closed" }));
    expect(s().project!.surveys[0]!.status).toBe("closed");
  });
});

describe("sources", () => {
  it("adds one at the front with a new id and time, and returns it", () => {
    const { s, now } = opened();
    s().addSource({ title: "Vecchio" });
    const source = s().addSource({ title: "Nuovo", id: "mio" } as never)!;
    expect(source.id).not.toBe("mio");
    expect(source).toMatchObject({ title: "Nuovo", createdAt: now() });
    expect(s().project!.sources.map((x) => x.title)).toEqual(["Nuovo", "Vecchio"]);
  });

  it("adds several without duplicates, before the existing ones and in list order", () => {
    const { s } = opened();
    s().addSource({ title: "La città lenta", year: "2020" });
    const added = s().addSources([
      { doi: "10.1/x", title: "Primo" },
      { doi: "10.1/x", title: "Stesso DOI" },
      { title: "LA CITTÀ LENTA", year: "2020" },
      { title: "Secondo", year: "2021" },
    ]);
    expect(added).toBe(2);
    expect(s().project!.sources.map((x) => x.title)).toEqual(["Primo", "Secondo", "La città lenta"]);
    const before = s().project;
    expect(s().addSources([{ doi: "10.1/X" }])).toBe(0);
    expect(s().project).toBe(before);
  });

  it("adds none without a thesis", () => {
    const { store } = storeKit();
    expect(store.getState().addSources([{ title: "x" }])).toBe(0);
  });
});

describe("languages, exports and the final version", () => {
  it("stores the languages cleaned of blanks, the primary and repeats, at most nine", () => {
    const { s } = opened();
    s().setLanguages({ primary: "it", secondary: ["en", "", "it", "en", "de"] });
    expect(s().project!.meta.languages).toEqual({ primary: "it", secondary: ["en", "de"] });
    s().setLanguages({ primary: "it", secondary: ["en", "de", "fr", "es", "pt", "nl", "sv", "pl", "ru", "ja"] });
    expect(s().project!.meta.languages.secondary).toHaveLength(9);
    expect(s().project!.meta.languages.secondary).not.toContain("ja");
  });

  it("records exports and marks the final one", () => {
    const { s, now } = opened();
    s().recordExport("docx", false);
    expect(s().project!.stats).toMatchObject({ exports: [{ at: now(), format: "docx", final: false }], finalAt: null });
    s().recordExport("tipografia-pdfa", true);
    expect(s().project!.stats.finalAt).toBe(now());
  });

  it("freezes with the end of the thesis recorded, and unfreezes with a log entry", () => {
    const { s, setNow } = opened();
    const frozen = { at: START - 5, salt: "a".repeat(32), pinHash: "b".repeat(64) };
    s().freeze(frozen);
    expect(s().project!.frozen).toBe(frozen);
    expect(s().project!.stats).toMatchObject({
      finalAt: START - 5,
      exports: [{ at: START - 5, format: "tipografia", final: true }],
      freezeLog: [{ action: "freeze", at: START - 5 }],
    });
    setNow(START + 99);
    s().unfreeze();
    expect(s().project!.frozen).toBeNull();
    expect(s().project!.stats.freezeLog.at(-1)).toEqual({ action: "unfreeze", at: START + 99 });
    const before = s().project;
    s().unfreeze();
    expect(s().project).toBe(before);
  });
});
