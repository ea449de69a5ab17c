// The recovery code: 160 random bits a student can write down and type back.
// The alphabet leaves out the letters most often misread for digits or for
// each other, and typing is forgiving: case, spaces and hyphens do not matter,
// and a misread I, L, O or U still means what was printed.
import { cryptoRandomBytes, type RandomBytes } from "../ids";

export const RECOVERY_ALPHABET = "ABCDEFGHJKMNPQRSTVWXYZ0123456789";
export const RECOVERY_BYTES = 20;
const GROUP = 5;

export function generateRecoveryCode(randomBytes: RandomBytes = cryptoRandomBytes): string {
  const bytes = randomBytes(RECOVERY_BYTES);
  let symbols = "";
  let buffer = 0;
  let bits = 0;
  for (const byte of bytes) {
    buffer = ((buffer << 8) | byte) & 0xffff;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      symbols += RECOVERY_ALPHABET[(buffer >> bits) & 31];
    }
  }
  const groups: string[] = [];
  for (let at = 0; at < symbols.length; at += GROUP) groups.push(symbols.slice(at, at + GROUP));
  return groups.join("-");
}

export function normalizeRecovery(text: string): string {
  return text
    .toUpperCase()
    .replace(/[^A-Z0-9]/g, "")
    .replace(/[IL]/g, "1")
    .replace(/O/g, "0")
    .replace(/U/g, "V");
}
