// What a new password must be before protection accepts it.
import { t } from "../../base/i18n";
import { MIN_PASSWORD } from "./protectionActions";

/** Characters as a person counts them, so an accented letter typed as two code points is still one. */
const length = (text: string) => [...text.normalize("NFC")].length;

export interface PasswordCheck {
  ok: boolean;
  /** Under the first field: shown while a non-empty password is too short. */
  tooShort: string | null;
  /** Under the second field: shown while a non-empty repetition differs. */
  mismatch: string | null;
}

/**
 * The reminder is stored unencrypted beside the sealed thesis: one that gives the
 * password away would undo the protection. Null when it is fine.
 */
export function hintProblem(password: string, hint: string): string | null {
  const fold = (text: string) => text.normalize("NFKC").toLocaleLowerCase().replace(/\s+/g, "");
  const secret = fold(password);
  return secret.length > 0 && fold(hint).includes(secret) ? t("Il promemoria non può contenere la password.") : null;
}

export function checkNewPassword(password: string, repeated: string): PasswordCheck {
  const short = password.length > 0 && length(password) < MIN_PASSWORD;
  const differs = repeated.length > 0 && repeated !== password;
  return {
    ok: length(password) >= MIN_PASSWORD && repeated === password,
    tooShort: short ? t("Almeno 8 caratteri.") : null,
    mismatch: differs ? t("Le password non coincidono.") : null,
  };
}
