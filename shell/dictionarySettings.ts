import type { DictionarySettingsAccess } from "../aids/dictionaries/dictionaryService";
import type { SettingsStore } from "./settingsStore";

/** The record list read at the moment of each change, never from an earlier copy. */
export function dictionarySettings(settings: Pick<SettingsStore, "get" | "update">): DictionarySettingsAccess {
  return {
    records: () => settings.get().customDicts,
    setRecords: (list) => settings.update({ customDicts: [...list] }),
  };
}
