// The installed dictionaries as the app uses them: imports, removal, switching
// on and off, and the engine that answers questions about words. The record
// list lives in the settings; it is read afresh at the moment each record is
// added, so two imports running at once both keep their records.

import { msg } from "../../base/i18n";
import { errorText } from "../../base/log";
import type { FileBridge } from "../../core/fileBridge";
import type { DictStorage } from "./dictStorage";
import { dictRecords, type DictRecord } from "./dictRecord";
import { createDictionaryEngine, type DictionaryEngine } from "./dictionaryEngine";
import { createDictionaryLoader } from "./dictionaryLoader";
import { dictionaryEngineClient, type EnginePort } from "./engineWorker";
import { importFiles, type ImportFile, type ImportOptions } from "./importFiles";
import { importFromAddress } from "./importLink";
import { withSiblings } from "./siblings";

export const DICTIONARY_FILTER = {
  name: msg("Dizionari"),
  extensions: ["dic", "aff", "dat", "oxt", "xpi", "zip", "txt", "lst", "csv", "tsv", "json"],
};

export interface DictionarySettingsAccess {
  records(): readonly unknown[];
  setRecords(list: readonly unknown[]): Promise<void>;
}

export interface DictionaryServiceDeps {
  storage: DictStorage;
  settings: DictionarySettingsAccess;
  files: Pick<FileBridge, "fetchUrl" | "openBinaryFiles" | "readBinaryFile">;
  log: (tag: string, detail: string) => void;
  now: () => number;
  random: () => number;
  /** Gives the page back between slices of a dictionary's load, when it happens on the page. */
  pause?: () => Promise<void>;
  /** Starts the worker the dictionaries live in; without one (or once it fails) they load on the page, in slices. */
  startWorker?: () => EngineWorker;
}

export interface EngineWorker extends EnginePort {
  addEventListener(type: "message", listener: (event: { data: unknown }) => void): void;
  addEventListener(type: "error", listener: (event: unknown) => void): void;
}

export interface DictionaryService {
  engine: DictionaryEngine;
  importFiles(files: readonly ImportFile[], options: ImportOptions): Promise<DictRecord[]>;
  /** Opens the file dialog; an empty list when nothing was chosen. */
  chooseAndImport(options: ImportOptions): Promise<DictRecord[]>;
  importLink(address: string, options: ImportOptions): Promise<DictRecord[]>;
  remove(id: string): Promise<void>;
  setEnabled(id: string, enabled: boolean): Promise<void>;
}

export function createDictionaryService(deps: DictionaryServiceDeps): DictionaryService {
  const { storage, settings, log } = deps;
  const loader = createDictionaryLoader((id) => storage.read(id), log, deps.pause);
  const local = createDictionaryEngine(() => settings.records(), loader, deps.now);
  let remote: ReturnType<typeof dictionaryEngineClient> | null = null;
  // The worker starts with the first question about an installed dictionary, not with the app.
  let started = false;
  const startWorker = () => {
    started = true;
    if (!deps.startWorker) return;
    try {
      const worker = deps.startWorker();
      const address = storage.address?.bind(storage);
      const client = dictionaryEngineClient(worker, { records: () => settings.records(), read: (id) => storage.read(id), address, log });
      worker.addEventListener("error", () => {
        log("dictionaries", "worker failed; dictionaries load on the page");
        remote = null;
        client.fail(new Error("dictionary worker failed"));
      });
      remote = client;
    } catch (error) {
      log("dictionaries", `worker not started: ${errorText(error)}`);
    }
  };
  const current = (): DictionaryEngine => {
    // With nothing installed there is nothing to load: the worker, and its memory, wait for the first dictionary.
    if (!started && dictRecords(settings.records()).length > 0) startWorker();
    return remote ?? local;
  };
  const engine: DictionaryEngine = {
    spelling: (lang) => current().spelling(lang),
    prepare: (lang, kind) => current().prepare(lang, kind),
    accepts: (word, lang) => current().accepts(word, lang),
    suggestions: (word, lang) => current().suggestions(word, lang),
    synonyms: (word, lang) => current().synonyms(word, lang),
  };
  const forget = (id: string) => {
    loader.forget(id);
    remote?.forget(id);
  };
  const importDeps = {
    store: (id: string, contents: string) => storage.write(id, contents),
    install: async (record: DictRecord) => {
      forget(record.id);
      await settings.setRecords([...settings.records(), record]);
    },
    now: deps.now,
    random: deps.random,
  };
  const service: DictionaryService = {
    engine,
    importFiles: (files, options) => importFiles(files, options, importDeps),
    async chooseAndImport(options) {
      const chosen = await deps.files.openBinaryFiles([DICTIONARY_FILTER]);
      if (chosen.length === 0) return [];
      const files = await withSiblings(
        chosen.map((f) => ({ name: f.name, bytes: f.bytes, path: f.path ?? undefined })),
        (path) => deps.files.readBinaryFile(path),
      );
      return service.importFiles(files, options);
    },
    importLink: (address, options) => importFromAddress(address, options, { ...importDeps, fetchUrl: (url, o) => deps.files.fetchUrl(url, o) }),
    async remove(id) {
      await settings.setRecords(settings.records().filter((r) => dictRecords([r])[0]?.id !== id));
      forget(id);
      try {
        await storage.delete(id);
      } catch (error) {
        log("dictionaries", `content of ${id} not deleted: ${errorText(error)}`);
      }
    },
    async setEnabled(id, enabled) {
      await settings.setRecords(settings.records().map((r) => (dictRecords([r])[0]?.id === id ? { ...(r as DictRecord), enabled } : r)));
    },
  };
  return service;
}
