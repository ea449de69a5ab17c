// Short identifiers for everything in a thesis: 10 URL-safe characters, each from
// one random byte, so 60 random bits per identifier.

export type RandomBytes = (count: number) => Uint8Array;

const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
export const ID_LENGTH = 10;

export const cryptoRandomBytes: RandomBytes = (count) => crypto.getRandomValues(new Uint8Array(count));

export function newId(randomBytes: RandomBytes = cryptoRandomBytes): string {
  const bytes = randomBytes(ID_LENGTH);
  let id = "";
  for (let i = 0; i < ID_LENGTH; i++) id += ALPHABET[(bytes[i] ?? 0) & 63];
  return id;
}
