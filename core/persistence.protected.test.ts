import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { FileBridge, SaveRequest } from "./fileBridge";
import { typedInvoke } from "./host";
import { countingBytes, testEnv } from "./modelTestEnv";
import { AUTOSAVE_PATH_KEY, BROWSER_AUTOSAVE_KEY, createPersistence } from "./persistence";
import { FAKE_AUTOSAVE_SLOT, fakePieceHost } from "./pieceHostTestKit";
import { createEnvelope, DAMAGED, isEncrypted, openEnvelope, WRONG_SECRET } from "./protection/envelope";
import type { UnlockAnswer } from "./protection/unlock";
import { doc } from "./storeTestKit";
import { newThesis } from "./thesisDefaults";
import { serializeThesis } from "./thesisFile";
import { createThesisStore, type Timers } from "./thesisStore";

// Saving and opening a password-protected thesis: every copy on disk is sealed,
// and opening one goes through the unlock dialog.

const START = Date.UTC(2026, 4, 3, 10);
const PATH = "/home/anna/Tesi.folium";
const PASSWORD = "segreto di Anna";
const CODE = "ABCDE-FGHJK-MNPQR-STVWX-YZ012-34567-89";
const WORDS = "Parole riservate della tesi — così 😀.";

const settle = async () => {
  for (let i = 0; i < 20; i++) await new Promise<void>((done) => setTimeout(done, 0));
};

function harness(options: { host?: boolean } = {}) {
  const host = options.host ?? true;
  const due: (() => void)[] = [];
  const timers: Timers = {
    setTimeout: (fn) => due.push(fn),
    clearTimeout: () => undefined,
    setInterval: () => 0,
    clearInterval: () => undefined,
  };
  const store = createThesisStore({ now: () => START, timers, randomBytes: countingBytes(), academicYear: "2025/26" });
  const disk = new Map<string, string>();
  const pieces = fakePieceHost(disk);
  const failing = new Set<string>();
  const calls: string[] = [];
  const invoke = typedInvoke(async (name, args) => {
    calls.push(name);
    if (failing.has(name)) throw new Error("disco pieno");
    if (name === "write_binary_file") disk.set(String(args.path), atob(String(args.base64)));
    if (name === "autosave_read") return disk.get(FAKE_AUTOSAVE_SLOT) ?? null;
    return pieces.handle(name, args) ?? null;
  });
  const read = async (path: string) => {
    const text = disk.get(path);
    if (text === undefined) throw new Error("File non trovato");
    return text;
  };
  const saved: SaveRequest[] = [];
  const bridge = {
    readTextFile: read,
    readBinaryFile: async (path: string) => new TextEncoder().encode(await read(path)),
    chooseSavePath: async () => PATH,
    saveFile: async (request: SaveRequest) => {
      saved.push(request);
      return "downloaded";
    },
  } as unknown as FileBridge;
  const answers: (UnlockAnswer | null)[] = [];
  const asked: (string | undefined)[] = [];
  const askUnlock = vi.fn(async (_text: string, error?: string) => {
    asked.push(error);
    return answers.shift() ?? null;
  });
  const unlockFinished = vi.fn();
  const settings = { backupFolder: "/backup", autoBackup: true };
  const persistence = createPersistence({
    store,
    bridge,
    invoke: host ? invoke : null,
    settings: () => settings,
    now: () => START,
    confirm: () => true,
    flushEditor: () => undefined,
    askUnlock,
    unlockFinished,
    setTimeout: timers.setTimeout,
    clearTimeout: timers.clearTimeout,
  });
  const thesis = (words = WORDS) => {
    const made = newThesis({ title: "Tesi riservata", author: "Anna Rossi" }, testEnv(START));
    return { ...made, chapters: made.chapters.map((c, i) => (i === 0 ? { ...c, content: doc(words) } : c)) };
  };
  const write = (words: string) => {
    const s = store.getState();
    s.updateChapter(s.project!.chapters[0]!.id, { content: doc(words) });
  };
  /** A protected thesis open at `PATH`, as after enabling protection. */
  async function openProtected(): Promise<void> {
    store.getState().load(thesis(), PATH);
    const { state } = await createEnvelope(serializeThesis(store.getState().project!), PASSWORD, CODE, "il gatto", { iterations: 1000 });
    store.getState().setCrypto(state);
  }
  const runTimers = () => due.splice(0).forEach((fn) => fn());
  return { store, disk, calls, failing, saved, answers, asked, askUnlock, unlockFinished, persistence, thesis, write, openProtected, runTimers };
}

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

const BACKUP = "/backup/Tesi riservata - Anna Rossi/Backup/Tesi riservata.folium";

describe("a protected thesis on disk", () => {
  it("is sealed in the file, the automatic copy and the backup, and each copy opens with the password", async () => {
    const h = harness();
    await h.openProtected();
    h.persistence.startAutosave();
    expect(await h.persistence.saveThesis()).toBe(true);
    await settle();
    h.write("Parole nuove, anch’esse riservate.");
    h.runTimers();
    await settle();

    const copies = [h.disk.get(PATH)!, h.disk.get(FAKE_AUTOSAVE_SLOT)!, h.disk.get(BACKUP)!];
    for (const copy of copies) {
      expect(isEncrypted(copy)).toBe(true);
      for (const secret of ["riservat", PASSWORD, CODE, CODE.replaceAll("-", "")]) expect(copy).not.toContain(secret);
      expect((await openEnvelope(copy, PASSWORD, "password")).plaintext).toContain("riservat");
    }
    expect((await openEnvelope(h.disk.get(PATH)!, PASSWORD, "password")).plaintext).toContain("Parole nuove");
    expect(h.store.getState().dirty).toBe(false);
    // Whole-file writes only, as for a plain thesis: the host replaces a file whole or not at all.
    expect(h.calls).not.toContain("write_text_file");
  });

  it("keeps the last whole envelope when a write fails, and stays dirty", async () => {
    const h = harness();
    await h.openProtected();
    await h.persistence.saveThesis();
    await settle();
    const before = h.disk.get(PATH);
    h.persistence.startAutosave();
    h.failing.add("thesis_write");
    h.write("Non arriva sul disco.");
    h.runTimers();
    await settle();
    expect(h.disk.get(PATH)).toBe(before);
    expect((await openEnvelope(before!, PASSWORD, "password")).plaintext).toContain(WORDS);
    expect(h.store.getState()).toMatchObject({ dirty: true, writeError: "disco pieno" });
  });

  it("in a browser is downloaded and kept in local storage sealed", async () => {
    const h = harness({ host: false });
    await h.openProtected();
    await h.persistence.saveThesis();
    await h.persistence.rewriteAutosaveCopy();
    for (const copy of [h.saved[0]!.data as string, localStorage.getItem(BROWSER_AUTOSAVE_KEY)!]) {
      expect(isEncrypted(copy)).toBe(true);
      expect(copy).not.toContain("riservat");
    }
  });
});

describe("opening a sealed file", () => {
  async function sealedFile(h: ReturnType<typeof harness>): Promise<string> {
    const { envelope } = await createEnvelope(serializeThesis(h.thesis()), PASSWORD, CODE, undefined, { iterations: 1000 });
    h.disk.set(PATH, envelope);
    return envelope;
  }

  it("asks again after a wrong secret, then opens with the recovery code and stays protected", async () => {
    const h = harness();
    await sealedFile(h);
    h.answers.push({ secret: "sbagliata", mode: "password" }, { secret: ` ${CODE.toLowerCase()} `, mode: "recovery" });
    await h.persistence.openThesis(PATH);
    expect(h.asked).toEqual([undefined, WRONG_SECRET]);
    expect(h.unlockFinished).toHaveBeenCalledOnce();
    const state = h.store.getState();
    expect(state).toMatchObject({ filePath: PATH, dirty: false, toast: null });
    expect(JSON.stringify(state.project)).toContain(WORDS);
    expect(state.crypto).not.toBeNull();
    // Later saves stay sealed.
    await h.persistence.saveThesis();
    expect(isEncrypted(h.disk.get(PATH)!)).toBe(true);
  });

  it("stops without a word when the student cancels, and keeps the open thesis", async () => {
    const h = harness();
    h.store.getState().load(h.thesis("Aperta."), "/altra.folium");
    const before = h.store.getState().project;
    await sealedFile(h);
    await h.persistence.openThesis(PATH);
    expect(h.store.getState()).toMatchObject({ project: before, toast: null, crypto: null });
  });

  it("reports a damaged envelope without asking again", async () => {
    const h = harness();
    const envelope = JSON.parse(await sealedFile(h)) as { doc: { data: string } };
    envelope.doc.data = envelope.doc.data.replace(/^./, (c) => (c === "A" ? "B" : "A"));
    h.disk.set(PATH, JSON.stringify(envelope));
    h.answers.push({ secret: PASSWORD, mode: "password" });
    await h.persistence.openThesis(PATH);
    expect(h.askUnlock).toHaveBeenCalledTimes(1);
    expect(h.unlockFinished).toHaveBeenCalledOnce();
    expect(h.store.getState().toast).toMatchObject({ kind: "error", text: `Impossibile aprire il file: ${DAMAGED}` });
    expect(h.store.getState().project).toBeNull();
  });

  it("resumes a sealed automatic copy with its path, protected", async () => {
    const h = harness();
    const envelope = await sealedFile(h);
    h.disk.set(FAKE_AUTOSAVE_SLOT, envelope);
    localStorage.setItem(AUTOSAVE_PATH_KEY, PATH);
    h.answers.push({ secret: PASSWORD, mode: "password" });
    await h.persistence.resumeProtected();
    expect(h.store.getState()).toMatchObject({ filePath: PATH, dirty: false });
    expect(h.store.getState().crypto).not.toBeNull();
  });

  it("never writes either secret or the thesis words to the log", async () => {
    const logged: unknown[] = [];
    for (const level of ["log", "info", "warn", "error", "debug"] as const) {
      vi.spyOn(console, level).mockImplementation((...args: unknown[]) => void logged.push(...args));
    }
    const h = harness();
    await sealedFile(h);
    h.answers.push({ secret: CODE.replace("A", "B"), mode: "recovery" }, { secret: PASSWORD, mode: "password" });
    await h.persistence.openThesis(PATH);
    h.failing.add("thesis_write");
    h.persistence.startAutosave();
    h.write(WORDS);
    h.runTimers();
    await settle();
    const text = JSON.stringify(logged.map(String));
    for (const secret of [PASSWORD, CODE, CODE.replace("A", "B"), "riservat"]) expect(text).not.toContain(secret);
  });
});
