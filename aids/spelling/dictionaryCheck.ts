// Spelling from the user's own dictionaries, without any network. Suggestions
// are left to the popover: computing them for every flagged word of a long
// chapter would take seconds.

import { t } from "../../base/i18n";
import type { KnownWords } from "../dictionaries/dictionaryEngine";
import { DICTIONARY_RULE, type ProofMatch } from "./proofMatch";
import { skipped, wordsOf } from "./words";

export interface DictionaryCheckInput {
  /** Asks every enabled spelling dictionary of the language (Hunspell and word lists) about a batch of words at once. */
  known: KnownWords;
  /** The names of the language's Hunspell dictionaries, for the message. */
  names: readonly string[];
  /** Personal words in lower case. */
  personal: ReadonlySet<string>;
}

const ELIDED = /^(\p{L}{1,5}['’])(.{2,})$/u;

/** Which of `words` the personal list or the dictionaries know, asking the dictionaries once for the rest. */
async function knownOf(words: readonly string[], personal: ReadonlySet<string>, known: KnownWords): Promise<boolean[]> {
  const ask = words.filter((w) => !personal.has(w.toLowerCase()));
  const answers = ask.length > 0 ? await known(ask) : [];
  let next = 0;
  return words.map((w) => personal.has(w.toLowerCase()) || answers[next++] === true);
}

export async function dictionaryCheck(text: string, lang: string, input: DictionaryCheckInput): Promise<ProofMatch[]> {
  if (input.names.length === 0) return [];
  // Each word is asked as written and, when elided, without its article: "dell’università" is judged on "università".
  const candidates = Array.from(wordsOf(text, lang))
    .filter((word) => !skipped(word, text))
    .map((word) => ({ word, elided: ELIDED.exec(word.text) }));
  const asked = candidates.flatMap(({ word, elided }) => (elided ? [word.text, elided[2]!] : [word.text]));
  const answers = await knownOf(asked, input.personal, input.known);
  const matches: ProofMatch[] = [];
  let at = 0;
  for (const { word, elided } of candidates) {
    const whole = answers[at++];
    const tail = elided ? answers[at++] : false;
    if (whole || tail) continue;
    const offset = elided ? word.offset + elided[1]!.length : word.offset;
    const flagged = elided ? elided[2]! : word.text;
    matches.push({
      offset,
      length: flagged.length,
      message: t("«{word}» non è nei dizionari: {names}.", { word: flagged, names: input.names.join(", ") }),
      short: t("Parola non trovata"),
      replacements: [],
      kind: "spelling",
      ruleId: DICTIONARY_RULE,
    });
  }
  return matches;
}

/** LanguageTool's spelling matches the user's dictionaries or personal words already answer. */
export async function withoutKnownSpelling(matches: readonly ProofMatch[], text: string, known: KnownWords, personal: ReadonlySet<string>): Promise<ProofMatch[]> {
  const spelling = matches.filter((m) => m.kind === "spelling");
  const answers = await knownOf(
    spelling.map((m) => text.slice(m.offset, m.offset + m.length)),
    personal,
    known,
  );
  const dropped = new Set(spelling.filter((_, i) => answers[i]));
  return matches.filter((m) => !dropped.has(m));
}
