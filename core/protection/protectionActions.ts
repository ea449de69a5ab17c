// Switching protection on and off, and changing its secrets. Each change is
// saved at once, and the automatic copy and the backup are written again with
// it: a copy left as it was would still open with the old secret, or without one.
import { msg, t } from "../../base/i18n";
import type { SaveOptions } from "../persistence";
import { serializeThesis } from "../thesisFile";
import type { ThesisStore } from "../thesisStore";
import { changePassword, createEnvelope, resetRecovery, verifyPassword, type EnvelopeOptions } from "./envelope";
import { generateRecoveryCode } from "./recoveryCode";

export const NO_THESIS = msg("Nessuna tesi aperta");
export const NOT_PROTECTED = msg("La tesi non è protetta");
export const ENABLE_NOT_SAVED = msg("Salvataggio annullato: la protezione non è stata attivata.");
export const CHANGE_NOT_SAVED = msg("Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.");
export const MIN_PASSWORD = 8;

export interface ProtectionDeps {
  store: ThesisStore;
  save: (saveAs: boolean, options: SaveOptions) => Promise<boolean>;
  rewriteAutosaveCopy: () => Promise<void>;
  /** Only for tests. */
  envelopeOptions?: EnvelopeOptions;
}

export function createProtectionActions({ store, save, rewriteAutosaveCopy, envelopeOptions }: ProtectionDeps) {
  async function saveChange(): Promise<boolean> {
    const saved = await save(false, { backupNow: true });
    if (saved) await rewriteAutosaveCopy();
    return saved;
  }

  function protectedState() {
    const { crypto } = store.getState();
    if (!crypto) throw new Error(NOT_PROTECTED);
    return crypto;
  }

  /** Follows a change of secret: when the save fails, the change still holds for the next one. */
  async function saveOrSay(): Promise<void> {
    if (!(await saveChange())) throw new Error(CHANGE_NOT_SAVED);
  }

  return {
    /** Protects the open thesis and saves it; the recovery code, to show once. */
    async enable(password: string, hint?: string): Promise<string> {
      const thesis = store.getState().project;
      if (!thesis) throw new Error(NO_THESIS);
      const code = generateRecoveryCode();
      const { state } = await createEnvelope(serializeThesis(thesis), password, code, hint, envelopeOptions);
      store.getState().setCrypto(state);
      if (!(await saveChange())) {
        if (store.getState().crypto === state) store.getState().setCrypto(null);
        throw new Error(ENABLE_NOT_SAVED);
      }
      return code;
    },
    async changePassword(password: string): Promise<void> {
      store.getState().setCrypto(await changePassword(protectedState(), password));
      await saveOrSay();
    },
    /** The new recovery code, to show once. */
    async newRecoveryCode(): Promise<string> {
      const { state, code } = await resetRecovery(protectedState());
      store.getState().setCrypto(state);
      await saveOrSay();
      return code;
    },
    async remove(): Promise<void> {
      protectedState();
      store.getState().setCrypto(null);
      await saveOrSay();
    },
    /** Whether the password is the thesis's; any password will do for an unprotected thesis. */
    async verify(password: string): Promise<boolean> {
      const { crypto } = store.getState();
      return crypto ? verifyPassword(crypto, password) : true;
    },
  };
}

export type ProtectionActions = ReturnType<typeof createProtectionActions>;

/** The recovery-code file: named after the thesis, never a path of its own. */
export function recoveryFile(title: string, code: string): { name: string; text: string } {
  const shown = title.trim() || "tesi";
  const safe = shown.replace(/[\\/:*?"<>|\u0000-\u001f]+/g, "-").slice(0, 100);
  return {
    name: `Folium - ${safe} - codice di recupero.txt`,
    text: [
      t("Folium — codice di recupero della tesi"),
      shown,
      "",
      code,
      "",
      t("Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno."),
      "",
    ].join("\n"),
  };
}
