import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { THESIS_FILTER, type FileBridge, type OpenedText, type SaveRequest } from "./fileBridge";
import { typedInvoke } from "./host";
import { countingBytes, testEnv } from "./modelTestEnv";
import { AUTOSAVE_DELAY_MS, AUTOSAVE_PATH_KEY, BROWSER_AUTOSAVE_KEY, createPersistence } from "./persistence";
import { FAKE_AUTOSAVE_SLOT, fakePieceHost } from "./pieceHostTestKit";
import { addRecent, readRecent } from "./recent";
import { doc } from "./storeTestKit";
import { newThesis } from "./thesisDefaults";
import { serializeThesis } from "./thesisFile";
import { normalizeThesis } from "./thesisNormalize";
import { createThesisStore, type Timers } from "./thesisStore";
import type { Thesis } from "./thesisTypes";

const START = Date.UTC(2026, 4, 3, 10);
const PATH = "/home/anna/Tesi.folium";

interface Call {
  name: string;
  args: Record<string, unknown>;
}

/** Timers that run only when the test moves the clock. */
function manualClock(start: number) {
  let time = start;
  let lastId = 0;
  const due = new Map<number, { at: number; fn: () => void }>();
  const timers: Timers = {
    setTimeout(fn, ms) {
      lastId += 1;
      due.set(lastId, { at: time + ms, fn });
      return lastId;
    },
    clearTimeout: (id) => void due.delete(id as number),
    setInterval: () => 0,
    clearInterval: () => undefined,
  };
  function advance(ms: number): void {
    const end = time + ms;
    for (;;) {
      const [next] = [...due].filter(([, d]) => d.at <= end).sort(([a, x], [b, y]) => x.at - y.at || a - b);
      if (!next) break;
      due.delete(next[0]);
      time = next[1].at;
      next[1].fn();
    }
    time = end;
  }
  return { now: () => time, timers, advance };
}

/** Lets every promise already resolved run its continuations. */
const settle = () => new Promise<void>((done) => setTimeout(done, 0));

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

const utf8 = new TextEncoder();

const notUsed = (): never => {
  throw new Error("not used by persistence");
};

function harness(options: { host?: boolean } = {}) {
  const host = options.host ?? true;
  const clock = manualClock(START);
  const store = createThesisStore({ now: clock.now, timers: clock.timers, randomBytes: countingBytes(), academicYear: "2025/26" });
  const calls: Call[] = [];
  const answers: Record<string, (args: Record<string, unknown>) => unknown> = {};
  /** Files the fake disk holds; reading anything else fails like a deleted file. */
  const disk = new Map<string, string>();
  const pieces = fakePieceHost(disk);
  const invoke = typedInvoke(async (name, args) => {
    calls.push({ name, args });
    const answer = answers[name];
    return answer ? await answer(args) : (pieces.handle(name, args) ?? null);
  });
  const state = { dialogAnswer: null as string | null, picked: null as OpenedText | null };
  const bridge: FileBridge = {
    openTextFile: notUsed,
    readTextFile: vi.fn(async (path: string) => {
      const text = disk.get(path);
      if (text === undefined) throw new Error("File non trovato");
      return text;
    }),
    // Theses are opened as bytes, the way the host hands any file over.
    openBinaryFile: vi.fn(async () => (state.picked ? { ...state.picked, bytes: utf8.encode(state.picked.text) } : null)),
    readBinaryFile: vi.fn(async (path: string) => {
      const text = disk.get(path);
      if (text === undefined) throw new Error("File non trovato");
      return utf8.encode(text);
    }),
    saveFile: vi.fn(async (request: SaveRequest) => {
      if (!host) return "downloaded";
      const target = request.path ?? state.dialogAnswer;
      if (!target) return null;
      disk.set(target, request.data as string);
      return target;
    }),
    chooseSavePath: vi.fn(async () => state.dialogAnswer),
    openBinaryFiles: notUsed,
    writeFilesToFolder: notUsed,
    fetchUrl: notUsed,
    fetchJson: notUsed,
    openExternal: notUsed,
    chooseFolder: notUsed,
  };
  const settings = { backupFolder: "", autoBackup: false };
  const confirm = vi.fn((_text: string): boolean | Promise<boolean> => true);
  /** What the chapter editor still holds; handed to the store when persistence flushes it. */
  const editor = { pending: null as string | null };
  const persistence = createPersistence({
    store,
    bridge,
    invoke: host ? invoke : null,
    settings: () => settings,
    now: clock.now,
    confirm,
    flushEditor: () => {
      if (editor.pending !== null) write(editor.pending);
      editor.pending = null;
    },
    setTimeout: clock.timers.setTimeout,
    clearTimeout: clock.timers.clearTimeout,
  });

  function thesis(title = "Tesi", author = "Anna Rossi", words = "Prima riga."): Thesis {
    const made = newThesis({ title, author }, testEnv(START));
    return { ...made, chapters: made.chapters.map((c, i) => (i === 0 ? { ...c, content: doc(words) } : c)) };
  }
  function write(words: string): void {
    const s = store.getState();
    s.updateChapter(s.project!.chapters[0]!.id, { content: doc(words) });
  }
  const named = (name: string) => calls.filter((c) => c.name === name);

  /** The host's own commands, without the pieces a write sends ahead of it. */
  const commands = () => calls.map((c) => c.name).filter((name) => name !== "thesis_pieces");
  /** A thesis write held until the test lets it go, then done like the host does it. */
  function holdWrites() {
    const gate = deferred<void>();
    answers.thesis_write = (args) => gate.promise.then(() => pieces.handle("thesis_write", args));
    return () => {
      delete answers.thesis_write;
      gate.resolve();
    };
  }

  return { clock, store, calls, answers, disk, state, bridge, settings, confirm, editor, persistence, thesis, write, named, commands, holdWrites };
}

type H = ReturnType<typeof harness>;

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("saving", () => {
  it("save-as always asks for a path, and cancelling it changes nothing", async () => {
    const h = harness();
    h.store.getState().load(h.thesis(), PATH);
    addRecent(PATH, "Tesi", START - 1000);
    h.write("Modifica.");
    const before = { recent: readRecent(), path: h.store.getState().filePath };

    expect(await h.persistence.saveThesis(true)).toBe(false);
    expect(h.bridge.chooseSavePath).toHaveBeenCalledTimes(1);
    expect(h.commands()).toEqual([]);
    expect(h.store.getState()).toMatchObject({ filePath: before.path, dirty: true, toast: null });
    expect(readRecent()).toEqual(before.recent);

    h.state.dialogAnswer = "/home/anna/Copia.folium";
    expect(await h.persistence.saveThesis(true)).toBe(true);
    expect(h.store.getState()).toMatchObject({ filePath: "/home/anna/Copia.folium", dirty: false });
    expect(readRecent().map((e) => e.path)).toEqual(["/home/anna/Copia.folium", PATH]);
  });

  it("saves a new thesis to the chosen path, first in the recent list, clean, with a toast", async () => {
    const h = harness();
    addRecent("/altra.folium", "Altra", START - 5000);
    h.store.getState().load(h.thesis("Città e mobilità"), null);
    h.editor.pending = "Parole ancora nell’editor.";
    h.state.dialogAnswer = PATH;

    expect(await h.persistence.saveThesis()).toBe(true);
    expect(h.bridge.chooseSavePath).toHaveBeenCalledWith("Citta-e-mobilita.folium", [THESIS_FILTER]);
    // The editor's pending words are in the file, not only in the text area.
    expect(h.disk.get(PATH)).toContain("Parole ancora nell’editor.");
    expect(h.store.getState()).toMatchObject({ filePath: PATH, dirty: false, lastSavedAt: START, toast: { text: "Tesi salvata", kind: "ok" } });
    expect(readRecent()).toEqual([
      { path: PATH, title: "Città e mobilità", openedAt: START },
      { path: "/altra.folium", title: "Altra", openedAt: START - 5000 },
    ]);

    // Once it has a path, a plain save writes there without asking.
    h.write("Seconda versione.");
    h.state.dialogAnswer = null;
    expect(await h.persistence.saveThesis()).toBe(true);
    expect(h.bridge.chooseSavePath).toHaveBeenCalledTimes(1);
    expect(h.disk.get(PATH)).toContain("Seconda versione.");
    // The file is written to its path only, never into the automatic copy.
    expect(h.disk.has(FAKE_AUTOSAVE_SLOT)).toBe(false);
  });

  it("reports a failing write and leaves the thesis dirty", async () => {
    const h = harness();
    h.store.getState().load(h.thesis(), null);
    h.write("Da non perdere.");
    h.state.dialogAnswer = PATH;
    h.answers.thesis_write = () => Promise.reject(new Error("Permesso negato"));

    expect(await h.persistence.saveThesis()).toBe(false);
    expect(h.store.getState()).toMatchObject({
      filePath: null,
      dirty: true,
      toast: { text: "Salvataggio non riuscito: Permesso negato", kind: "error" },
    });
    expect(readRecent()).toEqual([]);
  });

  it("in a browser downloads the file: clean, but no path and no recent entry", async () => {
    const h = harness({ host: false });
    h.store.getState().load(h.thesis("Porti del Tirreno"), null);
    h.write("Scritto nel browser.");

    expect(await h.persistence.saveThesis()).toBe(true);
    expect(h.bridge.saveFile).toHaveBeenCalledWith(expect.objectContaining({ defaultName: "Porti-del-Tirreno.folium", mime: "application/json" }));
    expect(h.store.getState()).toMatchObject({ filePath: null, dirty: false, toast: { text: "File della tesi scaricato", kind: "ok" } });
    expect(readRecent()).toEqual([]);

    // Every later save downloads again: there is still no path to write to.
    h.write("Di nuovo.");
    expect(await h.persistence.saveThesis()).toBe(true);
    expect(vi.mocked(h.bridge.saveFile).mock.calls[1]![0].path).toBeNull();
    expect(h.store.getState().filePath).toBeNull();
  });

  it("does nothing without an open thesis", async () => {
    const h = harness();
    expect(await h.persistence.saveThesis()).toBe(false);
    expect(h.bridge.chooseSavePath).not.toHaveBeenCalled();
    expect(h.calls).toEqual([]);
  });
});

describe("the backup after a save", () => {
  const backupPaths = (h: H) =>
    h.named("thesis_write").map((c) => String(c.args.path)).filter((path) => path.startsWith("/backup/"));

  it("writes at most one backup in 20 seconds", async () => {
    const h = harness();
    Object.assign(h.settings, { backupFolder: "/backup", autoBackup: true });
    h.store.getState().load(h.thesis(), PATH);
    const saveAt = async (offset: number, words: string) => {
      h.clock.advance(START + offset - h.clock.now());
      h.write(words);
      await h.persistence.saveThesis();
      await settle();
    };

    await saveAt(0, "Prima.");
    await saveAt(5_000, "Seconda.");
    expect(backupPaths(h)).toEqual(["/backup/Tesi - Anna Rossi/Backup/Tesi.folium"]);
    await saveAt(25_000, "Terza.");
    expect(backupPaths(h)).toEqual(["/backup/Tesi - Anna Rossi/Backup/Tesi.folium", "/backup/Tesi - Anna Rossi/Backup/Tesi.folium"]);
    // The second backup holds the third save, not an older copy.
    expect(h.disk.get("/backup/Tesi - Anna Rossi/Backup/Tesi.folium")).toContain("Terza.");
  });

  it("warns when the backup fails, while the save itself succeeds", async () => {
    const h = harness();
    Object.assign(h.settings, { backupFolder: "/sparita", autoBackup: true });
    h.answers.make_dirs = () => Promise.reject(new Error("Cartella non scrivibile"));
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    h.store.getState().load(h.thesis(), PATH);
    h.write("Salvata comunque.");

    expect(await h.persistence.saveThesis()).toBe(true);
    await settle();
    expect(h.disk.get(PATH)).toContain("Salvata comunque.");
    expect(h.store.getState()).toMatchObject({
      dirty: false,
      filePath: PATH,
      toast: { text: "Backup automatico non riuscito: controlla la cartella nelle impostazioni.", kind: "warn" },
    });
    expect(warn).toHaveBeenCalledWith(expect.stringMatching(/^\[backup\] Cartella non scrivibile/));
  });
});

describe("opening", () => {
  const valid = (h: H, title: string, words: string) => serializeThesis(h.thesis(title, "", words));

  it("opens a thesis from the dialog, clean, first in the recent list", async () => {
    const h = harness();
    addRecent("/vecchia.folium", "Vecchia", START - 1);
    h.state.picked = { name: "Nuova.folium", path: "/home/anna/Nuova.folium", text: `\ufeff${valid(h, "Nuova", "Testo aperto.")}` };

    await h.persistence.openThesis();
    expect(h.bridge.openBinaryFile).toHaveBeenCalledWith([THESIS_FILTER]);
    expect(h.store.getState()).toMatchObject({ filePath: "/home/anna/Nuova.folium", dirty: false, project: { meta: { title: "Nuova" } } });
    expect(JSON.stringify(h.store.getState().project!.chapters[0]!.content)).toContain("Testo aperto.");
    expect(readRecent().map((e) => [e.path, e.title])).toEqual([
      ["/home/anna/Nuova.folium", "Nuova"],
      ["/vecchia.folium", "Vecchia"],
    ]);
  });

  it.each<[string, (file: string) => string, string | null]>([
    ["a JSON file that is not a thesis", () => JSON.stringify({ format: "altro", chapters: [] }), "Il file non è una tesi Folium valida."],
    ["a thesis cut short", (text: string) => text.slice(0, Math.floor(text.length / 2)), null],
    ["50 MB of garbage text", () => "§garbage ".repeat(5_000_000), null],
  ])("refuses %s and keeps the open thesis exactly as it was", async (_case, content, message) => {
    const h = harness();
    h.store.getState().load(h.thesis("Aperta", "", "Non toccare."), PATH);
    h.write("Modifica in corso.");
    const before = h.store.getState();
    h.state.picked = { name: "x.folium", path: "/home/anna/x.folium", text: content(valid(h, "Altra", "Altro testo.")) };

    await h.persistence.openThesis();
    const after = h.store.getState();
    expect(after.toast?.kind).toBe("error");
    expect(after.toast?.text).toMatch(/^Impossibile aprire il file: .+/);
    if (message) expect(after.toast?.text).toBe(`Impossibile aprire il file: ${message}`);
    // The message is read by a person: a bounded line, never the file itself.
    expect(after.toast!.text.length).toBeLessThan(200);
    expect({ project: after.project, filePath: after.filePath, dirty: after.dirty, currentChapterId: after.currentChapterId }).toEqual({
      project: before.project,
      filePath: PATH,
      dirty: true,
      currentChapterId: before.currentChapterId,
    });
    expect(after.project).toBe(before.project);
    expect(readRecent()).toEqual([]);
  });

  it("after opening a file the app wrote, the first autosave sends the host only the retyped text", async () => {
    const h = harness();
    h.persistence.startAutosave();
    // As the app writes its files: from a thesis it has loaded.
    // Characters past U+00FF reach the reader as escapes; the file is still the one the app would write.
    h.disk.set(PATH, serializeThesis(normalizeThesis(h.thesis("Porti’s 😀", "", "Testo aperto — così."), testEnv(START))));
    await h.persistence.openThesis(PATH);
    await settle();
    expect(h.store.getState().project?.meta.title).toBe("Porti’s 😀");
    h.write("Testo cambiato.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(h.disk.get(PATH)).toContain("Testo cambiato.");
    const staged = h.named("thesis_pieces").flatMap((c) => (c.args.pieces as [string, string][]).map(([, text]) => text));
    // Beside the paragraph, the writing statistics that typing it changed.
    expect(staged).toEqual([expect.stringContaining("Testo cambiato."), JSON.stringify(h.store.getState().project?.stats)]);
  });

  it("drops a recent path that cannot be opened and keeps the others", async () => {
    const h = harness();
    h.disk.set("/rotta.folium", "{ non è json");
    addRecent("/altra.folium", "Altra", 1);
    addRecent("/rotta.folium", "Rotta", 2);
    addRecent("/sparita.folium", "Sparita", 3);

    await h.persistence.openThesis("/sparita.folium");
    expect(h.store.getState().toast).toMatchObject({ text: "Impossibile aprire il file: File non trovato", kind: "error" });
    await h.persistence.openThesis("/rotta.folium");
    expect(h.store.getState().toast?.text).toMatch(/^Impossibile aprire il file: /);
    expect(readRecent().map((e) => e.path)).toEqual(["/altra.folium"]);
    expect(h.store.getState().project).toBeNull();
  });

  it.each([
    ["from the dialog", undefined],
    ["from a recent path", "/home/anna/Altra.folium"],
  ])("keeps everything when the student declines to drop unsaved changes (%s)", async (_case, path) => {
    const h = harness();
    h.disk.set("/home/anna/Altra.folium", valid(h, "Altra", "Altro."));
    h.state.picked = { name: "Altra.folium", path: "/home/anna/Altra.folium", text: valid(h, "Altra", "Altro.") };
    h.store.getState().load(h.thesis(), PATH);
    addRecent(PATH, "Tesi", 1);
    h.write("Non salvato.");
    const before = h.store.getState();
    h.confirm.mockReturnValue(Promise.resolve(false));

    await h.persistence.openThesis(path);
    expect(h.confirm).toHaveBeenCalledWith("Ci sono modifiche non salvate. Aprire comunque un’altra tesi?");
    expect(h.bridge.openBinaryFile).not.toHaveBeenCalled();
    expect(h.bridge.readBinaryFile).not.toHaveBeenCalled();
    expect(h.store.getState()).toBe(before);
    expect(readRecent().map((e) => e.path)).toEqual([PATH]);
  });

  it("opens the last of the files the host hands over, and ignores a hand-over while one is running", async () => {
    const h = harness();
    h.disk.set("/a.folium", valid(h, "A", "Testo A."));
    h.disk.set("/b.folium", valid(h, "B", "Testo B."));
    const handed = deferred<string[]>();
    h.answers.take_open_files = () => handed.promise;

    const first = h.persistence.openHandedOverFiles();
    await h.persistence.openHandedOverFiles();
    handed.resolve(["/a.folium", "/b.folium"]);
    await first;
    expect(h.named("take_open_files")).toHaveLength(1);
    expect(vi.mocked(h.bridge.readBinaryFile).mock.calls.map(([path]) => path)).toEqual(["/b.folium"]);
    expect(h.store.getState()).toMatchObject({ filePath: "/b.folium", project: { meta: { title: "B" } } });

    // Done with that one, the next hand-over is heard again.
    h.answers.take_open_files = () => ["/a.folium"];
    await h.persistence.openHandedOverFiles();
    expect(h.store.getState().filePath).toBe("/a.folium");
  });
});

describe("resuming the automatic copy", () => {
  it.each<[string, string | null, (copy: string) => string | null, boolean]>([
    ["whose file holds the same text", PATH, (copy) => copy, false],
    ["newer than its file (after not saving, or a failed write)", PATH, (copy) => copy.replace("Dalla copia.", "Più vecchio."), true],
    ["whose file is gone", PATH, () => null, true],
    ["of a thesis that never had a file", null, () => null, true],
  ])("a copy %s is unsaved only when its words are nowhere else", async (_case, path, file, dirty) => {
    const h = harness();
    const thesis = h.thesis("Tesi", "", "Dalla copia.");
    const copy = serializeThesis(thesis);
    const onDisk = file(copy);
    if (path && onDisk !== null) h.disk.set(path, onDisk);
    await h.persistence.resume(thesis, path, copy);
    expect(h.store.getState()).toMatchObject({ filePath: path, dirty, project: { meta: { title: "Tesi" } } });
  });
});

describe("autosave", () => {
  it("writes two seconds after the last change, into the slot and the thesis file, then marks it saved", async () => {
    const h = harness();
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), PATH);
    h.write("Uno.");
    h.clock.advance(1500);
    h.write("Uno. Due.");
    h.clock.advance(AUTOSAVE_DELAY_MS - 1);
    await settle();
    expect(h.calls).toEqual([]);
    expect(h.bridge.saveFile).not.toHaveBeenCalled();

    h.clock.advance(1);
    await settle();
    // One write: the host fills the slot and the thesis file from the same text.
    expect(h.commands()).toEqual(["thesis_write"]);
    expect(h.named("thesis_write")[0]!.args).toMatchObject({ autosave: true, path: PATH });
    const copy = h.disk.get(FAKE_AUTOSAVE_SLOT)!;
    expect(copy).toContain("Uno. Due.");
    expect(h.disk.get(PATH)).toBe(copy);
    expect(h.bridge.saveFile).not.toHaveBeenCalled();
    expect(localStorage.getItem(AUTOSAVE_PATH_KEY)).toBe(PATH);
    expect(h.store.getState()).toMatchObject({ dirty: false, toast: null });
    expect(readRecent()).toEqual([]);
  });

  it("keeps a thesis without a file only in the slot, and forgets the previous thesis's path", async () => {
    const h = harness();
    localStorage.setItem(AUTOSAVE_PATH_KEY, "/vecchia.folium");
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), null);
    h.write("Senza file.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toContain("Senza file.");
    expect(h.named("thesis_write")[0]!.args).toMatchObject({ autosave: true, path: null });
    expect(localStorage.getItem(AUTOSAVE_PATH_KEY)).toBeNull();
    expect(h.bridge.saveFile).not.toHaveBeenCalled();
    expect(h.store.getState().dirty).toBe(true);
  });

  it("in a browser keeps the copy in local storage only", async () => {
    const h = harness({ host: false });
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), null);
    h.write("Nel browser.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(localStorage.getItem(BROWSER_AUTOSAVE_KEY)).toContain("Nel browser.");
    expect(h.bridge.saveFile).not.toHaveBeenCalled();
    expect(h.store.getState().dirty).toBe(true);
  });

  it("stays dirty when the thesis changed while its file was being written", async () => {
    const h = harness();
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), PATH);
    const release = h.holdWrites();
    h.write("Prima.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(h.named("thesis_write")).toHaveLength(1);

    h.write("Prima. Scritta durante il salvataggio.");
    release();
    await settle();
    expect(h.store.getState().dirty).toBe(true);

    // The later change has its own timer, and that write brings the thesis back to clean.
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(h.disk.get(PATH)).toContain("Scritta durante il salvataggio.");
    expect(h.store.getState().dirty).toBe(false);
  });

  it.each<[string, boolean, (h: H) => () => void]>([
    [
      "the host cannot write (disk full)",
      true,
      (h) => {
        h.answers.thesis_write = () => Promise.reject(new Error("Disco pieno"));
        return () => delete h.answers.thesis_write;
      },
    ],
    [
      "the browser's storage is full",
      false,
      () => {
        const spy = vi.spyOn(Storage.prototype, "setItem").mockImplementation((key) => {
          if (key === BROWSER_AUTOSAVE_KEY) throw new Error("Disco pieno");
        });
        return () => spy.mockRestore();
      },
    ],
  ])("when %s: warns until a write succeeds, never reads as saved, and the next change tries again", async (_case, host, fail) => {
    const h = harness({ host });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), host ? PATH : null);
    const mend = fail(h);
    h.write("Uno.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(warn).toHaveBeenCalledWith("[autosave] Disco pieno");
    expect(h.store.getState()).toMatchObject({ dirty: true, writeError: "Disco pieno" });

    mend();
    h.write("Uno. Due.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    const copy = host ? h.disk.get(PATH) : localStorage.getItem(BROWSER_AUTOSAVE_KEY);
    expect(copy).toContain("Uno. Due.");
    expect(h.store.getState()).toMatchObject({ dirty: !host, writeError: null });
  });

  it("still leaves the latest words in the slot when a save or another thesis comes within the two seconds", async () => {
    const h = harness();
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), null);
    h.write("Salvata subito.");
    h.clock.advance(500);
    h.state.dialogAnswer = PATH;
    await h.persistence.saveThesis();
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toContain("Salvata subito.");
    expect(localStorage.getItem(AUTOSAVE_PATH_KEY)).toBe(PATH);

    h.write("Lasciata per un’altra tesi.");
    h.clock.advance(500);
    h.store.getState().load(h.thesis("Altra"), "/altra.folium");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    await settle();
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toContain("Lasciata per un’altra tesi.");
    expect(localStorage.getItem(AUTOSAVE_PATH_KEY)).toBe(PATH);
  });

  it("never writes for active time alone: it goes into the file with the next change, and a write during it still counts", async () => {
    const h = harness();
    h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), PATH);
    h.store.getState().recordActiveTime(15);
    h.clock.advance(AUTOSAVE_DELAY_MS * 2);
    await settle();
    expect(h.calls).toEqual([]);
    expect(h.store.getState().dirty).toBe(false);

    h.write("Uno.");
    h.clock.advance(AUTOSAVE_DELAY_MS - 500);
    // A tick in the middle of the pause neither postpones the write nor keeps the thesis dirty after it.
    h.store.getState().recordActiveTime(15);
    h.clock.advance(500);
    await settle();
    expect(h.commands()).toEqual(["thesis_write"]);
    expect(JSON.parse(h.disk.get(PATH)!).stats.buckets).not.toEqual({});
    const release = h.holdWrites();
    h.write("Uno. Due.");
    h.clock.advance(AUTOSAVE_DELAY_MS);
    h.store.getState().recordActiveTime(15);
    release();
    await settle();
    expect(h.store.getState().dirty).toBe(false);
  });

  it("stops when asked", async () => {
    const h = harness();
    const stop = h.persistence.startAutosave();
    h.store.getState().load(h.thesis(), PATH);
    h.write("Uno.");
    stop();
    h.clock.advance(AUTOSAVE_DELAY_MS * 2);
    await settle();
    expect(h.calls).toEqual([]);
  });
});

describe("closing the window", () => {
  it.each([
    ["no thesis open", (_h: H) => undefined, ["confirm_exit"], null],
    ["a clean thesis", (h: H) => h.store.getState().load(h.thesis(), PATH), ["confirm_exit"], null],
    [
      "a dirty thesis",
      (h: H) => {
        h.store.getState().load(h.thesis(), PATH);
        h.write("Non salvato.");
      },
      [],
      "close",
    ],
    [
      "words still in the editor",
      (h: H) => {
        h.store.getState().load(h.thesis(), PATH);
        h.editor.pending = "Appena scritto.";
      },
      [],
      "close",
    ],
  ])("with %s", async (_case, arrange, commands, dialog) => {
    const h = harness();
    arrange(h);
    h.persistence.onCloseRequested();
    await settle();
    expect(h.calls.map((c) => c.name)).toEqual(commands);
    expect(h.store.getState().dialog).toBe(dialog);
  });

  it("without saving, writes the automatic copy with the editor's last words before letting the window go", async () => {
    const h = harness();
    h.store.getState().load(h.thesis(), null);
    h.write("Salvato dall'editor.");
    h.editor.pending = "Ultime parole.";
    await h.persistence.discardAndExit();
    expect(h.commands()).toEqual(["thesis_write", "confirm_exit"]);
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toContain("Ultime parole.");
    // The thesis file itself is left as the student last saved it.
    expect(h.named("thesis_write")[0]!.args.path).toBeNull();
  });

  it("lets the window go even when the automatic copy cannot be written", async () => {
    const h = harness();
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    h.answers.thesis_write = () => Promise.reject(new Error("Disco pieno"));
    h.store.getState().load(h.thesis(), null);
    h.write("Perse.");
    await h.persistence.discardAndExit();
    expect(h.named("confirm_exit")).toHaveLength(1);
  });

  it("keeps the latest words when a browser page goes away with unsaved changes", () => {
    const h = harness({ host: false });
    h.store.getState().load(h.thesis(), null);
    expect(h.persistence.onPageHide()).toBe(false);
    expect(localStorage.getItem(BROWSER_AUTOSAVE_KEY)).toBeNull();
    // Typed a moment ago: still in the editor, not yet a change of the thesis.
    h.editor.pending = "Prima di chiudere la scheda.";
    expect(h.persistence.onPageHide()).toBe(true);
    expect(localStorage.getItem(BROWSER_AUTOSAVE_KEY)).toContain("Prima di chiudere la scheda.");
  });
});
