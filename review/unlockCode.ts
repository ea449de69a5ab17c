// The code that unfreezes the final version. Only a salted fingerprint of it is
// kept in the thesis, so the file never holds the code itself.
import type { RandomBytes } from "../core/ids";
import type { FrozenState } from "../core/thesisTypes";
import { sha256Hex } from "./chapterHash";

export const MIN_UNLOCK_CODE = 4;

export function unlockCodeHash(code: string, salt: string): Promise<string> {
  return sha256Hex(`folium:${salt}:${code.trim()}`);
}

/** 16 random bytes as 32 lower-case hex digits. */
export function newSalt(randomBytes: RandomBytes): string {
  return Array.from(randomBytes(16), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/** Compares the fingerprints in time that does not depend on where they differ. */
export async function unlockCodeMatches(code: string, frozen: FrozenState): Promise<boolean> {
  const typed = await unlockCodeHash(code, frozen.salt);
  let diff = typed.length ^ frozen.pinHash.length;
  for (let i = 0; i < typed.length; i++) diff |= typed.charCodeAt(i) ^ (frozen.pinHash.charCodeAt(i) || 0);
  return diff === 0;
}

/** Whether the two typed codes may freeze: long enough once trimmed, and typed exactly alike. */
export function codesReady(code: string, repeated: string): boolean {
  return code.trim().length >= MIN_UNLOCK_CODE && code === repeated;
}
