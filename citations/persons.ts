// Persons as the student types them ("Rossi, Mario; Anna Bianchi") and as the form
// shows them again. Braces group words the way BibTeX does, so an organisation
// written "{World Health Organization}" is one family name, and formatPersons
// writes such names back with braces so that a round trip never splits them.
import type { Person, Source } from "./sourceRecord";

type Splitter = (ch: string) => boolean;

/** Pieces of `text` cut at characters that `cut` accepts outside braces. */
function splitOutsideBraces(text: string, cut: Splitter): string[] {
  const pieces: string[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const ch = text[i]!;
    if (ch === "{") depth++;
    // A stray closing brace must not push later text below depth zero and hide every cut after it.
    else if (ch === "}") depth = Math.max(0, depth - 1);
    else if (depth === 0 && cut(ch)) {
      pieces.push(text.slice(start, i));
      start = i + 1;
    }
  }
  pieces.push(text.slice(start));
  return pieces;
}

const isListBreak: Splitter = (ch) => ch === ";" || ch === "\n" || ch === "\r";
const isSpace: Splitter = (ch) => /\s/.test(ch);

function unbrace(text: string): string {
  return text.replace(/[{}]/g, "").replace(/\s+/g, " ").trim();
}

function firstCommaOutsideBraces(piece: string): number {
  let depth = 0;
  for (let i = 0; i < piece.length; i++) {
    const ch = piece[i];
    if (ch === "{") depth++;
    else if (ch === "}") depth = Math.max(0, depth - 1);
    else if (ch === "," && depth === 0) return i;
  }
  return -1;
}

/**
 * A word that starts in lower case, as BibTeX tells a name particle ("van",
 * "de la") from a name. A braced word is protected: "{Van} Gogh" has no particle.
 */
function isLowerWord(word: string): boolean {
  return !word.startsWith("{") && /^[^\p{L}]*\p{Ll}/u.test(word);
}

/**
 * "Ludwig van Beethoven", "de Gaulle": from the first lower-case word on, the
 * words are the family name. A name ending in a lower-case word (all lower case,
 * as typed in a hurry) has no particle: its last word is the family name.
 */
function splitNatural(words: string[]): { family: string; given: string } {
  const last = words.length - 1;
  let cut = Math.max(last, 0);
  if (last >= 1 && !isLowerWord(words[last]!)) {
    const first = words.findIndex(isLowerWord);
    if (first >= 0 && first < last) cut = first;
  }
  return { family: unbrace(words.slice(cut).join(" ")), given: unbrace(words.slice(0, cut).join(" ")) };
}

/**
 * "Laan, C. G. van der": lower-case words closing the given name are the
 * particle of the family name, which they then begin ("van der Laan").
 */
function particleFromGiven(family: string, given: string): { family: string; given: string } {
  const words = splitOutsideBraces(given, isSpace).filter((w) => w !== "");
  let cut = words.length;
  while (cut > 0 && isLowerWord(words[cut - 1]!)) cut--;
  if (cut === words.length || cut === 0) return { family, given };
  return { family: `${unbrace(words.slice(cut).join(" "))} ${family}`, given: unbrace(words.slice(0, cut).join(" ")) };
}

/**
 * Who a work is by, for its place at the head of an entry and in short forms:
 * its authors, or, for an edited volume without authors, its editors. A
 * chapter's or an article's editors are those of the volume that holds it.
 */
export function responsible(source: Pick<Source, "authors" | "editors" | "type">): { persons: readonly Person[]; edited: boolean } {
  const named = (list: readonly Person[]) => list.some((p) => !isEtAl(p));
  if (named(source.authors) || source.type === "chapter" || source.type === "article" || !named(source.editors)) {
    return { persons: source.authors, edited: false };
  }
  return { persons: source.editors, edited: true };
}

/** "et al." (or BibTeX's "others") closing a list: more persons than are named. */
export const ET_AL: Person = Object.freeze({ family: "et al.", given: "" });

export function isEtAl(person: Person): boolean {
  return person.given === "" && /^(?:et\.?\s*al\.?|others)$/i.test(person.family.trim());
}

export function parsePersons(text: string): Person[] {
  const persons: Person[] = [];
  for (const raw of splitOutsideBraces(text, isListBreak)) {
    const piece = raw.trim();
    if (piece === "") continue;
    if (/^et\.?\s*al\.?$/i.test(piece)) {
      persons.push({ ...ET_AL });
      continue;
    }
    let family: string;
    let given: string;
    const comma = firstCommaOutsideBraces(piece);
    if (comma >= 0) {
      ({ family, given } = particleFromGiven(unbrace(piece.slice(0, comma)), piece.slice(comma + 1)));
      given = unbrace(given);
    } else {
      ({ family, given } = splitNatural(splitOutsideBraces(piece, isSpace).filter((w) => w !== "")));
    }
    // A stored person always has a family name; "Rossi," keeps Rossi, ", Mario" is dropped.
    if (family !== "") persons.push({ family, given });
  }
  return persons;
}

function needsBraces(name: string, alone: boolean): boolean {
  return /[;,{}\n\r]/.test(name) || (alone && /\s/.test(name));
}

function protect(name: string, alone: boolean): string {
  return needsBraces(name, alone) ? `{${name.replace(/[{}]/g, "")}}` : name;
}

export function formatPersons(persons: readonly Person[]): string {
  return persons
    .map((p) => (isEtAl(p) ? ET_AL.family : p.given === "" ? protect(p.family, true) : `${protect(p.family, false)}, ${protect(p.given, false)}`))
    .join("; ");
}
