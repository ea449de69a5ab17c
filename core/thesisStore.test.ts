import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EMPTY_NOTES_INDEX, EMPTY_OUTLINE, type Outline } from "./derived";
import { START, storeKit } from "./storeTestKit";
import { selectCurrentChapter, selectProject } from "./thesisStore";

const FROZEN = { at: START, salt: "0".repeat(32), pinHash: "f".repeat(64) };

describe("load and close", () => {
  it("opens a normalised thesis on its first chapter, clean", () => {
    const { store, sample, now } = storeKit();
    store.setState({ panel: "notes", dialog: "export", viewLang: "en", measuredPages: { x: { pages: 1, words: 1 } }, dirty: true });
    const { reviewLog: _, ...thesis } = sample();
    store.getState().load(thesis, "/home/s/tesi.folium");
    const s = store.getState();
    expect(s.project!.reviewLog).toEqual([]);
    expect(s).toMatchObject({ filePath: "/home/s/tesi.folium", crypto: null, dirty: false, lastSavedAt: now(), currentChapterId: "cA" });
    expect(s).toMatchObject({ panel: null, dialog: null, viewLang: null, measuredPages: {}, translationStatus: {} });
    expect(selectCurrentChapter(s)!.title).toBe("A");
    store.getState().load(thesis, null);
    expect(store.getState().lastSavedAt).toBeNull();
  });

  it("closes to no thesis", () => {
    const { store, sample } = storeKit();
    store.getState().load(sample(), "/t.folium");
    store.getState().updateMeta({ title: "Nuova" });
    store.getState().close();
    const s = store.getState();
    expect(s).toMatchObject({ project: null, filePath: null, crypto: null, currentChapterId: null, dirty: false, panel: null, dialog: null });
    expect(s.outline).toBe(EMPTY_OUTLINE);
    expect(s.notesIndex).toBe(EMPTY_NOTES_INDEX);
    expect(selectProject(s)).toBeNull();
    expect(selectCurrentChapter(s)).toBeNull();
  });

  it("shows the first chapter when the current one is gone", () => {
    const { store, sample } = storeKit();
    store.getState().load(sample(), null);
    store.getState().selectChapter("cC");
    expect(selectCurrentChapter(store.getState())!.id).toBe("cC");
    store.getState().selectChapter("nessuno");
    expect(selectCurrentChapter(store.getState())!.id).toBe("cA");
  });

  it("marks saved and keeps the review log without touching updatedAt", () => {
    const { store, sample, setNow } = storeKit();
    store.getState().load(sample(), null);
    const updatedAt = store.getState().project!.updatedAt;
    setNow(START + 5000);
    store.getState().setReviewLog([{ at: 1, kind: "sent", detail: "cap. 1" }]);
    expect(store.getState()).toMatchObject({ dirty: true, project: { updatedAt, reviewLog: [{ kind: "sent" }] } });
    store.getState().markSaved();
    expect(store.getState()).toMatchObject({ dirty: false, lastSavedAt: START + 5000 });
  });
});

describe("the guarded update", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("does nothing without a thesis", () => {
    const { store } = storeKit();
    store.getState().updateMeta({ title: "x" });
    expect(store.getState()).toMatchObject({ project: null, dirty: false });
  });

  it("makes a new thesis with a new updatedAt and marks it dirty", () => {
    const { store, sample, setNow } = storeKit();
    store.getState().load(sample(), null);
    const before = store.getState().project!;
    setNow(START + 1000);
    store.getState().updateMeta({ title: "Altra" });
    const after = store.getState().project!;
    expect(after).not.toBe(before);
    expect(after).toMatchObject({ updatedAt: START + 1000, meta: { title: "Altra" } });
    expect(after.chapters).toBe(before.chapters);
    expect(after.layout).toBe(before.layout);
    expect(store.getState().dirty).toBe(true);
  });

  it("refuses edits of a frozen thesis and warns once per 4 seconds however many arrive", () => {
    const { store, sample, setNow } = storeKit();
    store.getState().load({ ...sample(), frozen: FROZEN }, null);
    const frozen = store.getState().project;
    const warnings: string[] = [];
    store.subscribe((s, prev) => {
      if (s.toast !== prev.toast && s.toast) warnings.push(s.toast.kind);
    });
    for (let i = 0; i < 30; i++) {
      setNow(START + i * 100);
      store.getState().updateChapter("cA", { title: `T${i}` });
      store.getState().addNote("x");
    }
    expect(warnings).toEqual(["warn"]);
    expect(store.getState().toast!.text).toBe("La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.");
    expect(store.getState().project).toBe(frozen);
    expect(store.getState().dirty).toBe(false);
    setNow(START + 2900 + 4000);
    store.getState().updateLayout({ paper: "A5" });
    expect(warnings).toEqual(["warn", "warn"]);
  });

  it.each<[string, (s: ReturnType<ReturnType<typeof storeKit>["store"]["getState"]>) => void, boolean]>([
    ["records an export", (s) => s.recordExport("pdf", false), true],
    ["adds a transcript", (s) => s.addTranscript({ id: "tr1" }), true],
    ["renames a transcript", (s) => s.updateTranscript("tr0", { title: "Intervista" }), true],
    ["puts a transcript in the appendix", (s) => s.updateTranscript("tr0", { appendix: true }), false],
    ["publishes a transcript's audio", (s) => s.updateTranscript("tr0", { publicUrl: "https://x" }), false],
    ["changes a survey when allowed", (s) => s.updateSurvey("sv", { status: "closed" }, true), true],
    ["changes a survey", (s) => s.updateSurvey("sv", { status: "closed" }), false],
    ["sets the languages", (s) => s.setLanguages({ primary: "it", secondary: ["en"] }), false],
    ["freezes again", (s) => s.freeze(FROZEN), false],
    ["unfreezes", (s) => s.unfreeze(), true],
  ])("on a frozen thesis %s: %s", (_, act, applies) => {
    const { store, sample } = storeKit();
    store.getState().load({ ...sample(), frozen: FROZEN, transcripts: [{ id: "tr0" }], surveys: [{ id: "sv" }] }, null);
    const before = store.getState().project;
    act(store.getState());
    expect(store.getState().project !== before).toBe(applies);
  });

  it("ignores active time on a frozen thesis without a warning", () => {
    const { store, sample } = storeKit();
    store.getState().load({ ...sample(), frozen: FROZEN }, null);
    store.getState().recordActiveTime(15);
    store.getState().recordLangActivity("en", { s: 15 });
    expect(store.getState().toast).toBeNull();
    expect(store.getState().project!.stats.buckets).toEqual({});
  });

  it("recomputes outline and notes index only after changes that can move them", () => {
    const outline: Outline = { chapterNumber: {}, targets: {}, list: [] };
    const computeOutline = vi.fn(() => outline);
    const computeNotesIndex = vi.fn(() => EMPTY_NOTES_INDEX);
    const { store, sample } = storeKit({ derived: { computeOutline, computeNotesIndex } });
    store.getState().load(sample(), null);
    expect(computeOutline).toHaveBeenLastCalledWith(store.getState().project!.chapters, "it");
    expect(store.getState().outline).toBe(outline);
    const calls = () => [computeOutline.mock.calls.length, computeNotesIndex.mock.calls.length];
    const refreshing = [
      () => store.getState().updateMeta({ citationStyle: "apa" }),
      () => store.getState().updateChapter("cA", { title: "Nuovo" }),
      () => store.getState().addSource({ title: "Libro" }),
    ];
    const quiet = [
      () => store.getState().updateMeta({ title: "Solo titolo" }),
      () => store.getState().updateLayout({ mirrored: true }),
      () => store.getState().addNote("appunto"),
      () => store.getState().recordActiveTime(15),
    ];
    for (const act of refreshing) {
      const [o, n] = calls();
      act();
      expect(calls()).toEqual([o! + 1, n! + 1]);
    }
    for (const act of quiet) {
      const before = calls();
      act();
      expect(calls()).toEqual(before);
    }
  });

  it("builds the notes index on the thesis as shown in the view language", () => {
    const computeNotesIndex = vi.fn(() => EMPTY_NOTES_INDEX);
    const thesisInLanguage = vi.fn((thesis) => ({ ...thesis, meta: { ...thesis.meta, docLang: "en" } }));
    const { store, sample } = storeKit({ derived: { computeNotesIndex, thesisInLanguage } });
    store.getState().load(sample(), null);
    store.setState({ viewLang: "en" });
    store.getState().updateChapter("cA", { title: "X" });
    expect(thesisInLanguage).toHaveBeenCalledWith(store.getState().project, "en");
    expect(computeNotesIndex).toHaveBeenLastCalledWith(expect.objectContaining({ meta: expect.objectContaining({ docLang: "en" }) }));
  });
});

describe("views and dialogs", () => {
  it("toggles a panel", () => {
    const { store } = storeKit();
    store.getState().setPanel("sources");
    expect(store.getState().panel).toBe("sources");
    store.getState().setPanel("images");
    expect(store.getState().panel).toBe("images");
    store.getState().setPanel("images");
    expect(store.getState().panel).toBeNull();
  });

  it.each([
    ["cite", {}, { editingCiteId: null, editingSourceId: null, editingImageId: "i0" }],
    ["cite", { citeId: "k1", sourceId: "s1" }, { editingCiteId: "k1", editingSourceId: "s1" }],
    ["source", {}, { editingCiteId: "k0", editingSourceId: null }],
    ["image", { imageId: "i1" }, { editingCiteId: "k0", editingSourceId: "s0", editingImageId: "i1" }],
    ["settings", { tab: "layout" }, { settingsTab: "layout", editingSourceId: "s0" }],
    ["survey", { surveyId: "v1", transcriptId: "t1" }, { openSurveyId: "v1", openTranscriptId: "t1" }],
  ] as const)("opens %s with %j", (name, options, expected) => {
    const { store } = storeKit();
    store.setState({ editingCiteId: "k0", editingSourceId: "s0", editingImageId: "i0" });
    store.getState().openDialog(name, options);
    expect(store.getState()).toMatchObject({ dialog: name, ...expected });
    store.getState().closeDialog();
    expect(store.getState().dialog).toBeNull();
  });

  it("navigates to outline targets: their chapter, and the node unless it is a chapter", () => {
    const entry = (id: string, kind: "chapter" | "section", chapterId: string) => ({ id, kind, chapterId, number: "", title: "", label: "", level: 1 });
    const outline: Outline = {
      chapterNumber: {},
      targets: { cC: entry("cC", "chapter", "cC"), h1: entry("h1", "section", "cB") },
      list: [],
    };
    const { store, sample } = storeKit({ derived: { computeOutline: () => outline } });
    store.getState().load(sample(), null);
    store.getState().navigateTo("h1");
    expect(store.getState()).toMatchObject({ currentChapterId: "cB", scrollTarget: "h1" });
    store.getState().navigateTo("cC");
    expect(store.getState()).toMatchObject({ currentChapterId: "cC", scrollTarget: null });
    store.getState().navigateTo("toString");
    expect(store.getState().currentChapterId).toBe("cC");
    store.setState({ scrollTarget: "x" });
    store.getState().clearScrollTarget();
    store.getState().toggleFocus();
    expect(store.getState()).toMatchObject({ scrollTarget: null, focusMode: true });
  });

  it("notifies with the time, ok by default", () => {
    const { store, now } = storeKit();
    store.getState().notify("Salvato");
    expect(store.getState().toast).toEqual({ text: "Salvato", kind: "ok", at: now() });
    store.getState().dismissToast();
    expect(store.getState().toast).toBeNull();
  });
});
