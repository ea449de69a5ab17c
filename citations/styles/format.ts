// The four formatters every view and output calls: they pick the style's rules
// and the words of the rendition's language.
import type { Source } from "../sourceRecord";
import { apaEntry, apaInText } from "./apa";
import { chicagoEntry, chicagoNote } from "./chicago";
import { formatLocator as formatLocatorIn } from "./fields";
import { isoEntry, isoInText } from "./iso690";
import { mlaEntry, mlaInText } from "./mla";
import type { StyledRun } from "./runs";
import { citationStyle, type NoteForm } from "./styleTable";
import { umanisticoEntry, umanisticoNote } from "./umanistico";
import { wordingFor } from "./wording";

// Each formatter takes the rendition's language as its last argument: a value
// passed in, rather than a module-wide setting, so an export in one language
// can never change the language of the previews shown meanwhile.

export function formatBibliographyEntry(source: Source, style: string, lang: string): StyledRun[] {
  const w = wordingFor(lang);
  switch (citationStyle(style).id) {
    case "apa":
      return apaEntry(source, w);
    case "mla":
      return mlaEntry(source, w);
    case "iso690":
      return isoEntry(source, w);
    case "chicago":
      return chicagoEntry(source, w);
    default:
      return umanisticoEntry(source, w);
  }
}

/** The parenthesised in-text form; a note style is given the APA form. */
export function formatInTextCitation(source: Source, locator: string, style: string, lang: string): StyledRun[] {
  const w = wordingFor(lang);
  switch (citationStyle(style).id) {
    case "mla":
      return mlaInText(source, locator, w);
    case "iso690":
      return isoInText(source, locator, w);
    default:
      return apaInText(source, locator, w);
  }
}

/** The text of a note; an author-date style is given the Italian humanities note. */
export function formatNoteCitation(source: Source, locator: string, style: string, form: NoteForm, lang: string): StyledRun[] {
  const w = wordingFor(lang);
  return citationStyle(style).id === "chicago" ? chicagoNote(source, locator, form, w) : umanisticoNote(source, locator, form, w);
}

/** "p. 23", "pp. 23–25" (prefixed) or "23–25" (bare); other locators as typed. */
export function formatLocator(locator: string, prefixed: boolean, lang: string): string {
  return formatLocatorIn(locator, prefixed, wordingFor(lang));
}
