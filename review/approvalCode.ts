// The short code a supervisor hands back to approve a chapter. It only ties a
// reply to the file that was sent; it is not a password. The symbols leave out
// I, O, 0 and 1, which people misread when they copy a code from a mail.
import type { RandomBytes } from "../core/ids";
import { cryptoRandomBytes } from "../core/ids";

export const CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
const CODE_LENGTH = 9;

export function approvalCode(randomBytes: RandomBytes = cryptoRandomBytes): string {
  const bytes = randomBytes(CODE_LENGTH);
  let code = "";
  for (let i = 0; i < CODE_LENGTH; i++) {
    if (i > 0 && i % 3 === 0) code += "-";
    // 256 is a multiple of 32, so every symbol is equally likely.
    code += CODE_ALPHABET[(bytes[i] ?? 0) % CODE_ALPHABET.length];
  }
  return code;
}

/** A code as people type it: spaces, hyphens and case do not matter. */
export function normalizeCode(code: string): string {
  return code.replace(/[^A-Za-z0-9]/g, "").toUpperCase();
}

/** Compares in time that does not depend on where the codes differ. */
export function sameCode(typed: string, stored: string): boolean {
  const a = normalizeCode(typed);
  const b = normalizeCode(stored);
  let diff = a.length ^ b.length;
  const length = Math.max(a.length, b.length);
  for (let i = 0; i < length; i++) diff |= (a.charCodeAt(i) || 0) ^ (b.charCodeAt(i) || 0);
  return diff === 0;
}
