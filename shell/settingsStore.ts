import { createStore, type StoreApi } from "zustand/vanilla";
import type { Invoke } from "../core/host";
import { t } from "../base/i18n";
import { errorText } from "../base/log";
import { createSerialQueue } from "./queue";
import {
  SECRET_KEYS,
  cleanRecord,
  isSecretKey,
  mergeSettings,
  parseSettingsText,
  serialiseSettings,
  type AppSettings,
  type SettingsRecord,
} from "./settings";
import type { ToastKind } from "./toasts";

export const BROWSER_SETTINGS_KEY = "folium.appSettings";

export interface SettingsState {
  settings: SettingsRecord;
  loaded: boolean;
  /** False while service keys live only in this session's memory. */
  secretsPersistent: boolean;
}

export interface SettingsDeps {
  /** The host's commands; null when the page runs in a plain browser. */
  invoke: Invoke | null;
  storage: Pick<Storage, "getItem" | "setItem"> | null;
  now: () => number;
  toast: (kind: ToastKind, text: string) => void;
  log: (tag: string, detail: string) => void;
}

export interface SettingsStore {
  state: StoreApi<SettingsState>;
  get(): SettingsRecord;
  load(): Promise<void>;
  update(patch: Partial<AppSettings>): Promise<void>;
}

export function createSettingsStore(deps: SettingsDeps): SettingsStore {
  const { invoke, storage, log } = deps;
  const state = createStore<SettingsState>(() => ({
    settings: mergeSettings(),
    loaded: false,
    secretsPersistent: invoke !== null,
  }));
  // File writes and secret writes must land in the order the changes were made,
  // and never before an unreadable file has been set aside.
  const serial = createSerialQueue();
  let fileWritable = true;
  // Secret keys whose plain-text value is still in settings.json because the
  // secret storage has not accepted it yet, with that value: every rewrite of the
  // file carries them as they were, so neither they nor the other settings are lost.
  const fileCopies = new Map<string, unknown>();
  // Keys changed before the stored values arrived: the user's value wins.
  let earlyPatch: Record<string, unknown> = {};
  const touched = new Set<string>();

  const get = () => state.getState().settings;

  function secretStorageFailed(error: unknown): void {
    if (state.getState().secretsPersistent) log("secrets", `kept in memory only: ${errorText(error)}`);
    state.setState({ secretsPersistent: false });
  }

  async function readText(): Promise<string | null> {
    if (invoke) {
      const text = await invoke("settings_read");
      if (text !== null && typeof text !== "string") throw new Error("settings_read answered no text");
      return text;
    }
    return storage?.getItem(BROWSER_SETTINGS_KEY) ?? null;
  }

  async function setAside(text: string): Promise<void> {
    if (invoke) {
      const path = await invoke("settings_set_aside");
      log("settings", `unreadable file set aside as ${path}`);
    } else {
      storage?.setItem(`${BROWSER_SETTINGS_KEY}.bad-${deps.now()}`, text);
    }
  }

  async function writeFile(): Promise<void> {
    if (!fileWritable) return;
    try {
      const contents = serialiseSettings(get(), Object.fromEntries(fileCopies));
      if (invoke) await invoke("settings_write", { contents });
      else storage?.setItem(BROWSER_SETTINGS_KEY, contents);
    } catch (error) {
      log("settings", `write failed: ${errorText(error)}`);
    }
  }

  async function storeSecret(key: string, value: unknown): Promise<boolean> {
    if (!invoke) return false;
    try {
      if (typeof value === "string" && value !== "") await invoke("secret_write", { key, value });
      else await invoke("secret_delete", { key });
      return true;
    } catch (error) {
      secretStorageFailed(error);
      return false;
    }
  }

  /** Returns the record read, or null when the file must not be written this session. */
  async function readRecord(): Promise<Record<string, unknown> | null> {
    let text: string | null;
    try {
      text = await readText();
    } catch (error) {
      // Writing defaults over a file that could not be read could wipe it.
      log("settings", `read failed, changes stay in memory: ${errorText(error)}`);
      return null;
    }
    const parsed = parseSettingsText(text);
    if (parsed.ok) return parsed.value;
    try {
      await setAside(text ?? "");
      deps.toast(
        "warn",
        t("Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato."),
      );
      return {};
    } catch (error) {
      log("settings", `unreadable file kept, changes stay in memory: ${errorText(error)}`);
      return null;
    }
  }

  async function loadSecrets(read: Record<string, unknown>): Promise<void> {
    if (!invoke) return;
    const keys = new Set([...SECRET_KEYS, ...Object.keys(cleanRecord(read)).filter(isSecretKey)]);
    let moved = false;
    await Promise.all(
      [...keys].map(async (key) => {
        if (fileCopies.has(key)) {
          await serial(async () => {
            if (!fileCopies.has(key)) return;
            if (await storeSecret(key, read[key])) {
              fileCopies.delete(key);
              moved = true;
            }
          });
          return;
        }
        try {
          const value = await invoke("secret_read", { key });
          if (typeof value === "string" && !touched.has(key)) {
            state.setState((s) => ({ settings: { ...s.settings, [key]: value } }));
          }
        } catch (error) {
          secretStorageFailed(error);
        }
      }),
    );
    if (moved) await serial(writeFile);
  }

  let loading: Promise<void> | null = null;

  async function loadOnce(): Promise<void> {
    const read = await serial(async () => {
      const record = await readRecord();
      if (record === null) fileWritable = false;
      const found = record ?? {};
      for (const [key, value] of Object.entries(cleanRecord(found))) {
        if (invoke && isSecretKey(key) && typeof value === "string" && value !== "" && !touched.has(key)) {
          fileCopies.set(key, value);
        }
      }
      state.setState({ settings: mergeSettings(found, earlyPatch), loaded: true });
      earlyPatch = {};
      return found;
    });
    // Only the host has somewhere better than the file for a key; in the browser a
    // key found in local storage is kept in memory and dropped from storage at once.
    if (!invoke && Object.keys(read).some((key) => isSecretKey(key) && read[key])) await serial(writeFile);
    await loadSecrets(read);
  }

  // Loading twice would read plain-text keys again after they left the file.
  function load(): Promise<void> {
    loading ??= loadOnce();
    return loading;
  }

  function update(patch: Partial<AppSettings>): Promise<void> {
    const clean = cleanRecord(patch);
    state.setState((s) => ({ settings: { ...s.settings, ...clean } as SettingsRecord }));
    if (!state.getState().loaded) earlyPatch = { ...earlyPatch, ...clean };
    const jobs: Promise<unknown>[] = [];
    for (const key of Object.keys(clean).filter(isSecretKey)) {
      touched.add(key);
      // The user's new value supersedes the old copy in the file.
      fileCopies.delete(key);
      if (invoke) jobs.push(serial(() => storeSecret(key, clean[key])));
    }
    jobs.push(serial(writeFile));
    return Promise.all(jobs).then(() => undefined);
  }

  return { state, get, load, update };
}
