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
import { createDictionaryLoader, type DictionaryLoader } from "./dictionaryLoader";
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
  /** Gives the page back between slices of a dictionary's load. */
  pause?: () => Promise<void>;
}

export interface DictionaryService {
  engine: DictionaryEngine;
  loader: DictionaryLoader;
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
  const engine = createDictionaryEngine(() => settings.records(), loader, deps.now);
  const importDeps = {
    store: (id: string, contents: string) => storage.write(id, contents),
    install: async (record: DictRecord) => {
      loader.forget(record.id);
      await settings.setRecords([...settings.records(), record]);
    },
    now: deps.now,
    random: deps.random,
  };
  const service: DictionaryService = {
    engine,
    loader,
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
      loader.forget(id);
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
