// Freezing the final version and unfreezing it. A freeze that cannot be saved to
// a file is undone whole: the thesis, its statistics and its log stay as before.
import type { StoreApi } from "zustand/vanilla";
import { t } from "../base/i18n";
import { cryptoRandomBytes, type RandomBytes } from "../core/ids";
import type { ThesisState } from "../core/thesisStore";
import { typographyProblems } from "./reviewState";
import { newSalt, unlockCodeHash, unlockCodeMatches } from "./unlockCode";

export interface FreezeDeps {
  store: StoreApi<ThesisState>;
  now: () => number;
  randomBytes?: RandomBytes;
  flushEditor: () => void;
  /** True when the thesis was written to a file or downloaded. */
  saveThesis: () => Promise<boolean>;
}

export type FreezeOutcome = "frozen" | "blocked" | "cancelled";

export async function freezeThesis(deps: FreezeDeps, code: string): Promise<FreezeOutcome> {
  const { store } = deps;
  deps.flushEditor();
  const before = store.getState().project;
  if (!before || before.frozen) return "cancelled";
  const problems = await typographyProblems(before);
  if (problems.length > 0) {
    store.getState().notify(t("Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.", { n: problems.length }), "error");
    return "blocked";
  }
  const salt = newSalt(deps.randomBytes ?? cryptoRandomBytes);
  const pinHash = await unlockCodeHash(code, salt);
  // Taken after the awaits, so nothing written meanwhile is lost when the freeze is undone.
  const kept = store.getState().project!;
  store.getState().freeze({ at: deps.now(), salt, pinHash });
  if (!store.getState().project?.frozen) return "cancelled";
  if (await deps.saveThesis()) return "frozen";
  store.getState().mutate(() => kept, { allowFrozen: true, refresh: false });
  store.getState().notify(t("Congelamento annullato: la tesi deve essere salvata su file."), "warn");
  return "cancelled";
}

/** True when the code was right and the thesis is editable again. */
export async function unfreezeThesis(store: StoreApi<ThesisState>, code: string): Promise<boolean> {
  const frozen = store.getState().project?.frozen;
  if (!frozen || !(await unlockCodeMatches(code, frozen))) return false;
  store.getState().unfreeze();
  store.getState().notify(t("Tesi scongelata: puoi di nuovo modificarla."));
  return true;
}
