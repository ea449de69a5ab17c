// Persons as the student types them ("Rossi, Mario; Anna Bianchi") and as the form
// shows them again. Braces group words the way BibTeX does, so an organisation
// written "{World Health Organization}" is one family name, and formatPersons
// writes such names back with braces so that a round trip never splits them.
import type { Person } from "./sourceRecord";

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

export function parsePersons(text: string): Person[] {
  const persons: Person[] = [];
  for (const raw of splitOutsideBraces(text, isListBreak)) {
    const piece = raw.trim();
    if (piece === "") continue;
    let family: string;
    let given: string;
    const comma = firstCommaOutsideBraces(piece);
    if (comma >= 0) {
      family = unbrace(piece.slice(0, comma));
      given = unbrace(piece.slice(comma + 1));
    } else {
      const words = splitOutsideBraces(piece, isSpace).filter((w) => w !== "");
      family = unbrace(words.pop() ?? "");
      given = unbrace(words.join(" "));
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
    .map((p) => (p.given === "" ? protect(p.family, true) : `${protect(p.family, false)}, ${protect(p.given, false)}`))
    .join("; ");
}
