// The app's one dictionary service, wired to the settings, the host's storage
// and the file bridge.
import { logWarn } from "../base/log";
import { browserDictStorage, hostDictStorage } from "../aids/dictionaries/dictStorage";
import { createDictionaryService } from "../aids/dictionaries/dictionaryService";
import { createWiktionary } from "../aids/dictionaries/wiktionary";
import { fileBridge } from "../core/fileBridge";
import { hasHost, invoke } from "../core/host";
import { appSettings } from "./appSettings";
import { dictionarySettings } from "./dictionarySettings";

export const dictionaries = createDictionaryService({
  storage: hasHost() ? hostDictStorage(invoke) : browserDictStorage(),
  settings: dictionarySettings(appSettings),
  files: fileBridge,
  log: logWarn,
  now: () => Date.now(),
  random: Math.random,
  pause: () => new Promise((resolve) => setTimeout(resolve, 0)),
  startWorker:
    typeof Worker === "undefined" ? undefined : () => new Worker(new URL("../aids/dictionaries/dictionaryWorker.ts", import.meta.url), { type: "module" }),
});

/** Synonyms from Wiktionary for the assistant and the repetition popover. */
export const wiktionary = createWiktionary({
  baseUrl: () => appSettings.get().wiktionaryUrl,
  get: async (url) => {
    if (hasHost()) return invoke("http_request", { method: "GET", url, headers: [["Accept", "application/json"]] });
    const response = await fetch(url, { headers: { Accept: "application/json" } });
    return { status: response.status, body: await response.text() };
  },
});
