// The checker's status for the current language, for the top of the assistant panel.

import { useStore } from "zustand";
import { languageName } from "../dictionaries/languageNames";
import { statusLine, type SpellcheckSetting } from "./proofStatus";
import type { ProofStore } from "./proofStore";

export function ProofStatusLine({ store, setting }: { store: ProofStore; setting: SpellcheckSetting }) {
  const s = useStore(store);
  const line = statusLine({
    setting,
    mode: s.proofMode,
    busy: s.proofBusy,
    error: s.proofError,
    count: s.proofCount,
    hasHunspell: s.proofHunspell,
    langName: languageName(s.proofLang || "it"),
  });
  return (
    <p className="proof-status" role="status">
      {line}
    </p>
  );
}
