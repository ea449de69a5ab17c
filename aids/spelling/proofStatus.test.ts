// @vitest-environment node
import { describe, expect, it } from "vitest";
import { FALLBACK_NOTICE } from "./proofRun";
import { checkerMode, statusLine, type ProofStatus, type SpellcheckSetting } from "./proofStatus";

describe("checkerMode", () => {
  it.each<[SpellcheckSetting, string, boolean, string | null]>([
    ["languagetool", "en-GB", false, "languagetool"],
    ["languagetool", "ko", true, "dictionaries"],
    ["languagetool", "ko", false, null],
    ["dictionaries", "it", true, "dictionaries"],
    ["dictionaries", "it", false, null],
    ["native", "it", true, null],
    ["off", "it", true, null],
  ])("%s for %s (Hunspell %s) → %s", (setting, lang, hunspell, mode) => {
    expect(checkerMode(setting, lang, hunspell)).toBe(mode);
  });
});

describe("statusLine", () => {
  const base: ProofStatus = { setting: "languagetool", mode: "languagetool", busy: false, error: null, count: 0, hasHunspell: false, langName: "coreano" };
  it.each<[Partial<ProofStatus>, string]>([
    [{ mode: null }, "LanguageTool non supporta coreano: puoi aggiungere un dizionario personalizzato nelle impostazioni."],
    [{ setting: "dictionaries", mode: null }, "Nessun dizionario personalizzato per coreano: aggiungilo nelle impostazioni."],
    [{ busy: true, error: "x" }, "Controllo in corso…"],
    [{ setting: "dictionaries", mode: null, busy: true }, "Controllo in corso…"],
    [{ error: FALLBACK_NOTICE, hasHunspell: true }, "LanguageTool non raggiungibile: controllo con i dizionari personalizzati."],
    [{ error: "LanguageTool 503" }, "Correttore non raggiungibile: riprova più tardi."],
    [{ count: 4 }, "4 segnalazioni nel capitolo: clic sulle parole sottolineate"],
    [{}, "Nessun errore trovato"],
    [{ setting: "native", mode: null }, "Correttore del sistema attivo"],
    [{ setting: "off", mode: null }, "Correttore spento"],
  ])("%j", (overrides, line) => {
    expect(statusLine({ ...base, ...overrides })).toBe(line);
  });
});
