// Asking for the secret of a sealed file until it opens or the student gives up.
import { openEnvelope, WrongSecret, type SecretMode } from "./envelope";
import type { ProtectionState } from "../thesisState";

export interface UnlockAnswer {
  secret: string;
  mode: SecretMode;
}

/** Shows the unlock dialog for the sealed `text`, with the error of the previous attempt; null when cancelled. */
export type AskUnlock = (text: string, error?: string) => Promise<UnlockAnswer | null>;

/**
 * The plaintext and protection state of `text`, or null when the student cancels.
 * A wrong secret asks again; anything else (a damaged file) ends the attempt.
 * A password is used exactly as typed: it was kept that way when it was chosen,
 * and a space at either end may be part of it.
 */
export async function unlockEnvelope(
  text: string,
  ask: AskUnlock,
  finished: () => void = () => undefined,
  decode?: (bytes: Uint8Array) => string,
): Promise<{ plaintext: string; state: ProtectionState } | null> {
  let error: string | undefined;
  try {
    for (;;) {
      const answer = await ask(text, error);
      if (!answer) return null;
      try {
        return await openEnvelope(text, answer.mode === "recovery" ? answer.secret.trim() : answer.secret, answer.mode, decode);
      } catch (failure) {
        if (!(failure instanceof WrongSecret)) throw failure;
        error = failure.message;
      }
    }
  } finally {
    finished();
  }
}
