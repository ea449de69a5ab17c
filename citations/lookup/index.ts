// The one way the source form fills a record from a pasted DOI, ISBN or web address.
import { msg, t } from "../../base/i18n";
import { classifyIdentifier } from "../identifier";
import type { SourceFields } from "../sourceRecord";
import { lookupDoi } from "./crossref";
import { defaultLookupDeps, type LookupDeps } from "./deps";
import { lookupIsbn } from "./isbn";
import { lookupWebPage } from "./webPage";

export { lookupDoi } from "./crossref";
export { lookupIsbn } from "./isbn";
export { lookupWebPage } from "./webPage";
export { DEFAULT_BASES, defaultLookupDeps, type LookupBases, type LookupDeps } from "./deps";

export const NOT_AN_IDENTIFIER = msg("Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web");
export const ISBN_NOT_FOUND = msg("ISBN non trovato");

/**
 * A complete record (every field the service does not give is empty) for a DOI,
 * an ISBN or a web address. Fails with an interface-text key, "HTTP {status}",
 * the host's error or a JSON error.
 */
export async function lookupSource(input: string, deps: LookupDeps = defaultLookupDeps()): Promise<SourceFields> {
  const id = classifyIdentifier(input);
  switch (id.kind) {
    case "doi":
      return lookupDoi(id.value, deps);
    case "isbn":
      return lookupIsbn(id.value, deps);
    case "url":
      return lookupWebPage(id.value, deps);
    case "none":
      throw new Error(NOT_AN_IDENTIFIER);
  }
}

export const lookupIdentifier = lookupSource;

/** The line shown under the look-up box after `lookupSource` failed, in the interface language. */
export function lookupFailureText(error: unknown): string {
  const message = error instanceof Error ? error.message : String(error);
  if (message === ISBN_NOT_FOUND) return t("ISBN non trovato: compila i dati a mano.");
  return t("Ricerca non riuscita ({msg}). Controlla l’identificativo o compila a mano.", { msg: t(message) });
}
