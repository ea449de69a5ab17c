// The prefilled e-mail to the supervisor. Every part is percent-encoded, so a
// title or an address from the thesis can never add a header or a recipient.
import { msg } from "../base/i18n";
import type { Thesis } from "../core/thesisTypes";

export interface SentChapter {
  title: string;
  code: string;
}

export const INVALID_EMAIL = msg("L’e-mail del relatore non è valida.");

// One plain address: nothing that separates recipients or starts the query part.
const PLAIN_ADDRESS = /^[^\s@,;?&#%<>"()[\]\\]+@[^\s@,;?&#%<>"()[\]\\]+\.[^\s@,;?&#%<>"()[\]\\]+$/;

export function isPlainAddress(address: string): boolean {
  return PLAIN_ADDRESS.test(address.trim());
}

/** The body as the supervisor reads it; it speaks for the student, so it does not follow the interface language. */
export function reviewMailBody(thesis: Pick<Thesis, "meta">, sent: readonly SentChapter[], folder: string | null): string {
  const title = thesis.meta.title || "Tesi";
  return [
    `Gentile ${thesis.meta.supervisor.trim() || "Professore/Professoressa"},`,
    "",
    `le invio per la revisione i seguenti capitoli della mia tesi «${title}»:`,
    ...sent.map((chapter) => `• ${chapter.title} — codice di approvazione: ${chapter.code}`),
    "",
    folder ? `I file sono nella cartella condivisa: ${folder}` : "I file sono allegati a questa e-mail (aggiungili prima di inviare).",
    "",
    "Per approvare un capitolo, mi comunichi il relativo codice di approvazione. Per chiedere modifiche, mi rimandi il file con le correzioni.",
    "",
    "Grazie,",
    thesis.meta.author,
  ].join("\n");
}

/** The mailto address; throws INVALID_EMAIL for anything but one plain address. */
export function reviewMailUrl(thesis: Pick<Thesis, "meta">, sent: readonly SentChapter[], folder: string | null): string {
  const address = (thesis.meta.supervisorEmail ?? "").trim();
  if (!isPlainAddress(address)) throw new Error(INVALID_EMAIL);
  const at = address.lastIndexOf("@");
  const to = `${encodeURIComponent(address.slice(0, at))}@${encodeURIComponent(address.slice(at + 1))}`;
  const subject = `Revisione tesi: ${thesis.meta.title || "Tesi"}`;
  return `mailto:${to}?subject=${encodeURIComponent(subject)}&body=${encodeURIComponent(reviewMailBody(thesis, sent, folder))}`;
}
