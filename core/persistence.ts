import type { StoreApi } from "zustand/vanilla";
import { msg, t } from "../base/i18n";
import { errorText, logWarn } from "../base/log";
import { readPref, removePref, writePref } from "../base/storage";
import { createBackup, type BackupSettings } from "./backup";
import { decodeUtf8, notUtf8, strictUtf8, THESIS_FILTER, type FileBridge } from "./fileBridge";
import { defaultFileName } from "./fileNames";
import { flushEditor as flushEditorDefault } from "./flushEditor";
import type { Invoke } from "./host";
import { isEncrypted, isEnvelopeJson } from "./protection/envelope";
import { createSealer } from "./protection/sealer";
import { unlockEnvelope, type AskUnlock } from "./protection/unlock";
import { addRecent, removeRecent } from "./recent";
import { createThesisTextReader, escapeWideCharacters } from "./thesisBytes";
import { NOT_A_THESIS, parseThesis, readThesisJson, serializeThesis, thesisFromJson } from "./thesisFile";
import { normalizeThesis } from "./thesisNormalize";
import type { ProtectionState, ThesisState } from "./thesisStore";
import type { ParsedThesis, Thesis } from "./thesisTypes";
import { createThesisWriter, type ThesisWriter, type WriteTarget } from "./thesisWriter";

// Moves the thesis between the store and the disk: save, open, the automatic copy,
// the files the host hands over, and the backup after each save.

export const AUTOSAVE_DELAY_MS = 2000;
export const AUTOSAVE_PATH_KEY = "folium.autosavePath";
export const BROWSER_AUTOSAVE_KEY = "folium.autosave";

export interface PersistenceDeps {
  store: StoreApi<ThesisState>;
  bridge: FileBridge;
  /** The host's commands, or null in a plain browser. */
  invoke: Invoke | null;
  settings: () => BackupSettings;
  now: () => number;
  confirm: (text: string) => boolean | Promise<boolean>;
  flushEditor?: () => void;
  /** The unlock dialog for a sealed file; without one, sealed files are not opened. */
  askUnlock?: AskUnlock;
  /** The unlock attempt is over, whatever its end: its dialog may go. */
  unlockFinished?: () => void;
  /** Writes the thesis file through the host; made from `invoke` when not given. */
  writer?: ThesisWriter | null;
  setTimeout?: (fn: () => void, ms: number) => unknown;
  clearTimeout?: (handle: unknown) => void;
}

export type Persistence = ReturnType<typeof createPersistence>;

export interface SaveOptions {
  /**
   * The backup is due now whenever the last one was made: after the protection
   * changed, the copy in the backup folder must not stay readable the old way.
   */
  backupNow?: boolean;
}

export function createPersistence(deps: PersistenceDeps) {
  const { store, bridge, invoke, now } = deps;
  const flushEditor = deps.flushEditor ?? flushEditorDefault;
  const setTimer = deps.setTimeout ?? ((fn, ms) => globalThis.setTimeout(fn, ms));
  const clearTimer = deps.clearTimeout ?? ((h) => globalThis.clearTimeout(h as ReturnType<typeof setTimeout>));
  const backup = createBackup(invoke, now);
  const writer = deps.writer ?? (invoke ? createThesisWriter(invoke) : null);
  const notify = (text: string, kind: "ok" | "warn" | "error" = "ok") => store.getState().notify(text, kind);

  const fileText = createSealer();
  const askUnlock: AskUnlock = deps.askUnlock ?? (async () => null);

  function flushUnlessFrozen(): void {
    if (!store.getState().project?.frozen) flushEditor();
  }

  /** Marks the thesis clean only if the writer changed nothing since that version was written. */
  function markSavedIf(revision: number): void {
    if (store.getState().revision === revision) store.getState().markSaved();
  }

  /** On the desktop: the chosen (or current) path, after writing the thesis there. In a browser: a download. */
  async function writeFile(thesis: Thesis, crypto: ProtectionState | null, path: string | null): Promise<string | null> {
    const defaultName = defaultFileName(thesis.meta.title);
    if (!writer) {
      const data = await fileText(thesis, crypto);
      return bridge.saveFile({ path, defaultName, filters: [THESIS_FILTER], data, mime: "application/json" });
    }
    const target = path ?? (await bridge.chooseSavePath(defaultName, [THESIS_FILTER]));
    if (target) await writeThrough(writer, thesis, crypto, { autosave: false, path: target });
    return target;
  }

  /** A sealed thesis changes whole at every save, so it goes to the host as one text. */
  function writeThrough(to: ThesisWriter, thesis: Thesis, crypto: ProtectionState | null, target: WriteTarget) {
    return crypto ? to.writeText(() => fileText(thesis, crypto), target) : to.write(thesis, target);
  }

  async function saveThesis(saveAs = false, options: SaveOptions = {}): Promise<boolean> {
    flushUnlessFrozen();
    const { project: thesis, filePath, revision, crypto } = store.getState();
    if (!thesis) return false;
    try {
      const result = await writeFile(thesis, crypto, saveAs ? null : filePath);
      if (!result) return false;
      if (result === "downloaded") {
        store.getState().setWriteError(null);
        markSavedIf(revision);
        notify(t("File della tesi scaricato"));
        return true;
      }
      store.getState().setFilePath(result);
      store.getState().setWriteError(null);
      addRecent(result, thesis.meta.title, now());
      backup(deps.settings(), thesis, (path) => writeFile(thesis, crypto, path), options.backupNow).catch((error: unknown) => {
        logWarn("backup", errorText(error));
        notify(t("Backup automatico non riuscito: controlla la cartella nelle impostazioni."), "warn");
      });
      markSavedIf(revision);
      notify(t("Tesi salvata"));
      return true;
    } catch (error) {
      notify(t("Salvataggio non riuscito: {msg}", { msg: t(errorText(error)) }), "error");
      return false;
    }
  }

  async function openThesis(path?: string): Promise<void> {
    const current = store.getState();
    if (current.project && current.dirty) {
      const ok = await deps.confirm(t("Ci sono modifiche non salvate. Aprire comunque un’altra tesi?"));
      if (!ok) return;
    }
    try {
      let bytes: Uint8Array;
      let openedPath: string | null;
      const reader = createThesisTextReader(strictUtf8(), notUtf8);
      if (path) {
        bytes = await bridge.readBinaryFile(path, (chunk) => reader.push(chunk));
        openedPath = path;
      } else {
        const file = await bridge.openBinaryFile([THESIS_FILTER]);
        if (!file) return;
        bytes = file.bytes;
        openedPath = file.path;
      }
      // A file handed over whole (the open dialog, a bridge without pieces) never reached the reader.
      const text = reader.length === bytes.length ? reader.end() : fileBytesText(bytes);
      const data = readThesisJson(text);
      let thesis: ParsedThesis;
      let crypto: ProtectionState | null = null;
      if (isEnvelopeJson(data)) {
        const opened = await unlockEnvelope(text, askUnlock, deps.unlockFinished, fileBytesText);
        if (!opened) return;
        thesis = parseThesis(opened.plaintext);
        crypto = opened.state;
      } else {
        thesis = thesisFromJson(data);
      }
      store.getState().load(thesis, openedPath);
      if (crypto) store.getState().setCrypto(crypto);
      const title = store.getState().project?.meta.title ?? "";
      if (openedPath) {
        addRecent(openedPath, title, now());
        if (!crypto) adoptFile(bytes, { autosave: false, path: openedPath });
      }
    } catch (error) {
      if (path) removeRecent(path);
      notify(t("Impossibile aprire il file: {msg}", { msg: t(errorText(error)) }), "error");
    }
  }

  /**
   * Writes the automatic copy; with `intoFile`, on the desktop, the host also writes
   * the same text into the thesis file. Returns what the page's main thread spent.
   */
  async function writeAutosaveCopy(
    source: Pick<ThesisState, "project" | "filePath" | "crypto"> = store.getState(),
    intoFile = false,
  ): Promise<number> {
    const { project: thesis, filePath, crypto } = source;
    if (!thesis) return 0;
    if (filePath) writePref(AUTOSAVE_PATH_KEY, filePath);
    else removePref(AUTOSAVE_PATH_KEY);
    if (writer) return (await writeThrough(writer, thesis, crypto, { autosave: true, path: intoFile ? filePath : null })).mainThreadMs;
    // Not through writePref, which ignores failures: a full storage must be seen.
    const keep = (text: string) => globalThis.localStorage.setItem(BROWSER_AUTOSAVE_KEY, text);
    if (!crypto) {
      // At once: a page going away gives no time to wait.
      const start = performance.now();
      keep(serializeThesis(thesis));
      return performance.now() - start;
    }
    // Sealing is asynchronous: sealed copies still land in the order they were asked for.
    const written = browserCopies.then(async () => keep(await fileText(thesis, crypto))).then(() => 0);
    browserCopies = written.catch(() => 0);
    return written;
  }
  let browserCopies: Promise<unknown> = Promise.resolve();

  /**
   * After the protection changed and the thesis was saved: the automatic copy is
   * written again at once, so it never stays readable without the new secrets (or
   * sealed when protection was removed). Failures are handled like an autosave's.
   */
  async function rewriteAutosaveCopy(): Promise<void> {
    try {
      await writeAutosaveCopy();
    } catch (error) {
      writeFailed("autosave", error);
    }
  }

  /** A failed write is shown until one succeeds; the next change tries again. */
  function writeFailed(tag: string, error: unknown): void {
    logWarn(tag, errorText(error));
    store.getState().setWriteError(t(errorText(error)));
  }

  async function autosave(): Promise<void> {
    const { revision, filePath } = store.getState();
    const start = performance.now();
    try {
      const spent = await writeAutosaveCopy(store.getState(), true);
      markAutosave(start, spent);
      store.getState().setWriteError(null);
      if (filePath && writer) markSavedIf(revision);
    } catch (error) {
      writeFailed("autosave", error);
    }
  }

  /** Starts watching the store; returns the function that stops it. */
  function startAutosave(): () => void {
    let timer: unknown = null;
    let seen = store.getState();
    const unsubscribe = store.subscribe((state) => {
      if (state.revision === seen.revision && state.dirty === seen.dirty && state.filePath === seen.filePath) {
        // Bookkeeping rides along with the next write; the copy made when the timer
        // is cut short must still carry it.
        seen = state;
        return;
      }
      const previous = seen;
      seen = state;
      const waiting = timer !== null;
      if (timer !== null) clearTimer(timer);
      timer = null;
      if (state.project && state.dirty) {
        timer = setTimer(() => {
          timer = null;
          void autosave();
        }, AUTOSAVE_DELAY_MS);
      } else if (waiting) {
        // A save, another thesis or a close came before the timer: the slot must still
        // get the last changed words, which the thesis file may never have had.
        writeAutosaveCopy(previous).catch((error: unknown) => writeFailed("autosave", error));
      }
    });
    return () => {
      unsubscribe();
      if (timer !== null) clearTimer(timer);
    };
  }

  /** The copy a student can resume from: a plain thesis, a sealed one, or nothing usable. */
  async function readAutosave(): Promise<{ text: string; path: string | null } | null> {
    try {
      const text = invoke ? await invoke("autosave_read") : readPref(BROWSER_AUTOSAVE_KEY);
      return text ? { text, path: readPref(AUTOSAVE_PATH_KEY) } : null;
    } catch (error) {
      logWarn("autosave", errorText(error));
      return null;
    }
  }

  /** The host may keep the file just read as its copy of the pieces; nothing is lost when it cannot. */
  function adoptFile(file: string | Uint8Array, target: { autosave: boolean; path: string | null }): void {
    const thesis = store.getState().project;
    if (!writer || !thesis) return;
    writer.adopt(thesis, file, target).catch((error: unknown) => logWarn("open", errorText(error)));
  }

  /**
   * Goes on from the automatic copy, whose text is `copy`. It counts as saved only
   * when its file holds that very text: after "Don't save" or a failed write the
   * copy is newer, and a clean thesis would let the next thesis's autosave
   * overwrite the only place those words are.
   */
  async function resume(thesis: Thesis, path: string | null, copy: string, crypto: ProtectionState | null = null): Promise<void> {
    store.getState().load(thesis, path);
    // Before anything can make it dirty: no copy of a protected thesis may be written plain.
    if (crypto) store.getState().setCrypto(crypto);
    const loaded = store.getState().revision;
    if (!crypto) adoptFile(copy, { autosave: true, path: null });
    let saved = false;
    if (path && invoke) {
      try {
        saved = (await bridge.readTextFile(path)) === copy;
      } catch {
        saved = false;
      }
    }
    if (!saved && store.getState().revision === loaded) store.getState().markUnsaved();
  }

  /** The sealed automatic copy, read again and opened through the unlock dialog. */
  async function resumeProtected(): Promise<void> {
    try {
      const copy = await readAutosave();
      if (!copy || !isEncrypted(copy.text)) throw new Error(NOT_A_THESIS);
      const opened = await unlockEnvelope(copy.text, askUnlock, deps.unlockFinished, fileBytesText);
      if (!opened) return;
      await resume(normalizeThesis(parseThesis(opened.plaintext), store.getState().env), copy.path, copy.text, opened.state);
    } catch (error) {
      notify(t("Impossibile aprire il file: {msg}", { msg: t(errorText(error)) }), "error");
    }
  }

  let handingOver = false;
  /** Opens the last of the files the host was handed (command line, file manager). */
  async function openHandedOverFiles(): Promise<void> {
    if (!invoke || handingOver) return;
    handingOver = true;
    try {
      const files = await invoke("take_open_files");
      const last = files[files.length - 1];
      if (last) await openThesis(last);
    } catch (error) {
      logWarn("open-files", errorText(error));
    } finally {
      handingOver = false;
    }
  }

  /** The host asks before the window closes; nothing unsaved means yes at once. */
  function onCloseRequested(): void {
    flushUnlessFrozen();
    const state = store.getState();
    if (!state.project || !state.dirty) void confirmExit();
    else state.openDialog("close");
  }

  /**
   * "Don't save": the dialog promises the last words survive in the automatic copy,
   * so write it before letting the window go, even if its timer has not fired yet.
   */
  async function discardAndExit(): Promise<void> {
    flushUnlessFrozen();
    try {
      await writeAutosaveCopy();
    } catch (error) {
      logWarn("autosave", errorText(error));
    }
    await confirmExit();
  }

  async function confirmExit(): Promise<void> {
    try {
      await invoke?.("confirm_exit");
    } catch (error) {
      logWarn("close", errorText(error));
    }
  }

  /**
   * The page is going away: keep the latest words in the automatic copy. The editor
   * is flushed first, since words typed a moment ago make the thesis dirty only then.
   * True when there were unsaved changes, so a browser can ask before leaving.
   */
  function onPageHide(): boolean {
    if (!store.getState().project) return false;
    flushUnlessFrozen();
    if (!store.getState().dirty) return false;
    void writeAutosaveCopy().catch((error: unknown) => writeFailed("autosave", error));
    return true;
  }

  return {
    saveThesis,
    openThesis,
    autosave,
    startAutosave,
    readAutosave,
    resume,
    resumeProtected,
    rewriteAutosaveCopy,
    openHandedOverFiles,
    onCloseRequested,
    confirmExit,
    discardAndExit,
    onPageHide,
  };
}

/**
 * What an autosave cost the page's main thread, for the benchmarks: one measure
 * per autosave, starting when it started and as long as the work it did.
 */
function markAutosave(start: number, mainThreadMs: number): void {
  try {
    performance.measure("folium:autosave", { start, duration: mainThreadMs });
  } catch {
    // Timing is a convenience; an engine without user timing still saves.
  }
}

/** A thesis file's text as the JSON reader gets it best, whether read from disk or from inside an envelope. */
const fileBytesText = (bytes: Uint8Array) => decodeUtf8(escapeWideCharacters(bytes));

export const UNTITLED = msg("Tesi senza titolo");
