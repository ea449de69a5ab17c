// The forms in which a citation writes persons, and the ways it joins them.
import { isEtAl } from "../persons";
import type { Person } from "../sourceRecord";

/** The persons a list names, and whether it goes on beyond them ("et al." in the record). */
export function personList(persons: readonly Person[]): { named: Person[]; more: boolean } {
  const named = persons.filter((p) => !isEtAl(p));
  return { named, more: named.length < persons.length };
}

/** "Rossi, Mario" + " et al." when the list goes on; the names alone otherwise. */
export function etAl(names: string, more: boolean, separator = " "): string {
  return more && names !== "" ? `${names}${separator}et al.` : names;
}

/** "Anna Maria" → "A. M.", "Jean-Paul" → "J. P.". */
export function initials(given: string): string {
  return given
    .split(/[\s-]+/)
    .filter((part) => part !== "")
    .map((part) => `${String.fromCodePoint(part.codePointAt(0)!).toLocaleUpperCase()}.`)
    .join(" ");
}

function pair(first: string, second: string, separator: string): string {
  return first && second ? `${first}${separator}${second}` : first || second;
}

/** Mario Rossi */
export const natural = (p: Person): string => pair(p.given.trim(), p.family.trim(), " ");
/** Rossi, Mario */
export const inverted = (p: Person): string => pair(p.family.trim(), p.given.trim(), ", ");
/** M. Rossi */
export const initialsFirst = (p: Person): string => pair(initials(p.given), p.family.trim(), " ");
/** Rossi, M. */
export const invertedInitials = (p: Person): string => pair(p.family.trim(), initials(p.given), ", ");
/** ROSSI, Mario */
export const capitalInverted = (p: Person): string => pair(p.family.trim().toLocaleUpperCase(), p.given.trim(), ", ");

/** Items joined by ", ", the last two by `last`: "A, B & C". */
export function joinLast(items: readonly string[], last: string): string {
  if (items.length <= 1) return items[0] ?? "";
  return `${items.slice(0, -1).join(", ")}${last}${items[items.length - 1]}`;
}

/**
 * Family names for in-text and short forms: "Rossi e Bianchi", "Rossi, Bianchi e
 * Neri" (the conjunction once, before the last name), or "Rossi et al." from
 * `threshold` persons on.
 */
export function familyList(persons: readonly Person[], threshold: number, conjunction: string): string {
  const { named, more } = personList(persons);
  if (named.length === 0) return "";
  if (more || named.length >= threshold) return `${named[0]!.family.trim()} et al.`;
  return joinLast(
    named.map((p) => p.family.trim()),
    ` ${conjunction} `,
  );
}
