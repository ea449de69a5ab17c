import { msg, type TextValues } from "../../base/i18n";

/** An import failure with an interface-text key and its values, translated only when shown. */
export class ImportError extends Error {
  constructor(
    key: string,
    readonly values: TextValues = {},
  ) {
    super(key);
  }
}

export const MAX_IMPORT_BYTES = 83_886_080;
export const TOO_LARGE = msg("Il file {name} è troppo grande (massimo 80 MB).");
export const NO_DICTIONARY_IN_ARCHIVE = msg("Nell’archivio non c’è nessun dizionario (.dic con .aff) né thesaurus (.dat).");
export const NO_SYNONYMS = msg("Nel file {name} non ho trovato sinonimi né contrari.");
export const NO_WORDS = msg("Nel file {name} non ho trovato parole.");
export const NEEDS_BOTH_FILES = msg("Per un dizionario Hunspell servono entrambi i file, .dic e .aff, con lo stesso nome.");
export const NOT_AN_ADDRESS = msg("Inserisci un indirizzo che inizia con https://");
export const WEB_PAGE_NOT_DICTIONARY = msg("Il link {name} porta a una pagina web, non a un dizionario.");
