// The password-protected thesis file. A random content key encrypts the thesis;
// that key is kept twice in the file, wrapped under a key derived from the
// password and under one derived from the recovery code. Saving re-encrypts the
// thesis only; the wrapped keys change only when a secret does.
import { msg } from "../../base/i18n";
import { base64ToBytes, bytesToBase64, utf8Bytes } from "../bytes";
import type { ProtectionState, WrappedKey } from "../thesisState";
import { generateRecoveryCode, normalizeRecovery } from "./recoveryCode";

export const ENVELOPE_TAG = "encrypted";
export const DEFAULT_ITERATIONS = 310_000;
/**
 * Sixteen times today's default, well above what any file written with care asks for,
 * and still an unlock of about two seconds; a file asking for more is refused.
 */
export const MAX_ITERATIONS = 5_000_000;
export const HINT_MAX = 80;

export const NO_CRYPTO = msg("La cifratura non è disponibile su questo sistema.");
// One text for both secrets: the dialog already knows which one was typed, and a
// single failure path keeps the two indistinguishable to anything watching.
export const WRONG_SECRET = msg("Password o codice di recupero non corretti.");
export const DAMAGED = msg("Il file cifrato è danneggiato.");

export class WrongSecret extends Error {
  constructor() {
    super(WRONG_SECRET);
    this.name = "WrongSecret";
  }
}

export type SecretMode = "password" | "recovery";

export interface Envelope {
  folium: typeof ENVELOPE_TAG;
  v: 1;
  cipher: "AES-GCM-256";
  kdf: "PBKDF2-SHA256";
  iter: number;
  doc: { iv: string; data: string };
  pw: WrappedKey;
  rk: WrappedKey;
  hint?: string;
}

/** Only for tests, which cannot wait for the real key stretching at every case. */
export interface EnvelopeOptions {
  iterations?: number;
}

function subtle(): SubtleCrypto {
  const found = globalThis.crypto?.subtle;
  if (!found) throw new Error(NO_CRYPTO);
  return found;
}

const random = (count: number) => globalThis.crypto.getRandomValues(new Uint8Array(count));
const buffer = (bytes: Uint8Array) => bytes as Uint8Array<ArrayBuffer>;

export function isEncrypted(text: string): boolean {
  if (!text.startsWith("{")) return false;
  try {
    return isEnvelopeJson(JSON.parse(text));
  } catch {
    return false;
  }
}

/** The same question of a file already read as JSON. */
export function isEnvelopeJson(data: unknown): boolean {
  return typeof data === "object" && data !== null && (data as { folium?: unknown }).folium === ENVELOPE_TAG;
}

export function envelopeHint(text: string): string | undefined {
  try {
    const hint: unknown = (JSON.parse(text) as { hint?: unknown } | null)?.hint;
    return typeof hint === "string" && hint ? hint.slice(0, HINT_MAX) : undefined;
  } catch {
    return undefined;
  }
}

/** The key that wraps the content key, stretched from a secret. */
async function keyFrom(secret: string, salt: Uint8Array, iterations: number): Promise<CryptoKey> {
  const material = await subtle().importKey("raw", buffer(utf8Bytes(secret.normalize("NFKC"))), "PBKDF2", false, ["deriveKey"]);
  return subtle().deriveKey(
    { name: "PBKDF2", hash: "SHA-256", salt: buffer(salt), iterations },
    material,
    { name: "AES-GCM", length: 256 },
    false,
    ["wrapKey", "unwrapKey"],
  );
}

async function wrapUnder(cek: CryptoKey, secret: string, iterations: number): Promise<WrappedKey> {
  const salt = random(16);
  const iv = random(12);
  const kek = await keyFrom(secret, salt, iterations);
  const wrap = new Uint8Array(await subtle().wrapKey("raw", cek, kek, { name: "AES-GCM", iv: buffer(iv) }));
  return { salt: bytesToBase64(salt), iv: bytesToBase64(iv), wrap: bytesToBase64(wrap) };
}

/**
 * The content key from one wrapped copy. Whatever is wrong with the secret (too
 * short, mistyped, the other kind), the same stretching runs and the same error
 * comes out; only a damaged file fails differently, before any secret is used.
 */
async function unwrapWith(wrapped: DecodedWrap, secret: string, iterations: number): Promise<CryptoKey> {
  const kek = await keyFrom(secret, wrapped.salt, iterations);
  try {
    return await subtle().unwrapKey("raw", buffer(wrapped.wrap), kek, { name: "AES-GCM", iv: buffer(wrapped.iv) }, "AES-GCM", true, [
      "encrypt",
      "decrypt",
    ]);
  } catch {
    throw new WrongSecret();
  }
}

// A thesis with its pictures runs to tens of megabytes: its Base64 is written in
// slices that give the page back between them, so typing never waits on a save.
const BASE64_STEP = 3 * 64 * 1024;
const SLICE_MS = 4;
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

async function base64InSlices(bytes: Uint8Array, clock: () => number): Promise<string> {
  const parts: string[] = [];
  let sliceStart = clock();
  for (let at = 0; at < bytes.length; at += BASE64_STEP) {
    parts.push(bytesToBase64(bytes.subarray(at, at + BASE64_STEP)));
    if (clock() - sliceStart > SLICE_MS) {
      await nextTask();
      sliceStart = clock();
    }
  }
  return parts.join("");
}

async function encryptBytes(cek: CryptoKey, plain: Uint8Array, clock: () => number = () => performance.now()): Promise<Envelope["doc"]> {
  const iv = random(12);
  const data = new Uint8Array(await subtle().encrypt({ name: "AES-GCM", iv: buffer(iv) }, cek, buffer(plain)));
  return { iv: bytesToBase64(iv), data: await base64InSlices(data, clock) };
}

const encryptText = (cek: CryptoKey, plaintext: string) => encryptBytes(cek, utf8Bytes(plaintext));

/** Written around the document's data rather than through it: the JSON writer would scan every character of it again. */
function envelopeText(state: ProtectionState, doc: Envelope["doc"]): string {
  const text = envelopeJson(state, { iv: doc.iv, data: "" });
  const at = text.indexOf('"data":""');
  return `${text.slice(0, at)}"data":"${doc.data}"${text.slice(at + 9)}`;
}

function envelopeJson(state: ProtectionState, doc: Envelope["doc"]): string {
  const envelope: Envelope = {
    folium: ENVELOPE_TAG,
    v: 1,
    cipher: "AES-GCM-256",
    kdf: "PBKDF2-SHA256",
    iter: state.iter,
    doc,
    pw: { salt: state.pw.salt, iv: state.pw.iv, wrap: state.pw.wrap },
    rk: { salt: state.rk.salt, iv: state.rk.iv, wrap: state.rk.wrap },
  };
  if (state.hint) envelope.hint = state.hint;
  return JSON.stringify(envelope);
}

function cleanHint(hint: string | undefined): string | undefined {
  const trimmed = hint?.trim().slice(0, HINT_MAX);
  return trimmed ? trimmed : undefined;
}

export async function createEnvelope(
  plaintext: string,
  password: string,
  recoveryCode: string,
  hint?: string,
  options: EnvelopeOptions = {},
): Promise<{ envelope: string; state: ProtectionState }> {
  const iter = options.iterations ?? DEFAULT_ITERATIONS;
  const cek = await subtle().generateKey({ name: "AES-GCM", length: 256 }, true, ["encrypt", "decrypt"]);
  const [doc, pw, rk] = await Promise.all([
    encryptText(cek, plaintext),
    wrapUnder(cek, password, iter),
    wrapUnder(cek, normalizeRecovery(recoveryCode), iter),
  ]);
  const state: ProtectionState = { cek, pw, rk, iter, hint: cleanHint(hint) };
  return { envelope: envelopeText(state, doc), state };
}

export async function sealWithState(plaintext: string, state: ProtectionState): Promise<string> {
  return envelopeText(state, await encryptText(state.cek, plaintext));
}

/** `sealWithState` for a thesis file already encoded as UTF-8. */
export async function sealBytes(plain: Uint8Array, state: ProtectionState, clock?: () => number): Promise<string> {
  return envelopeText(state, await encryptBytes(state.cek, plain, clock));
}

interface DecodedWrap {
  salt: Uint8Array;
  iv: Uint8Array;
  wrap: Uint8Array;
}

function bytesField(record: unknown, key: string, length?: number): Uint8Array {
  const value = (record as Record<string, unknown> | null)?.[key];
  if (typeof value !== "string" || !/^[A-Za-z0-9+/]*={0,2}$/.test(value) || value.length % 4 !== 0) throw new Error(DAMAGED);
  const bytes = base64ToBytes(value);
  if (length !== undefined && bytes.length !== length) throw new Error(DAMAGED);
  return bytes;
}

function decodeWrap(record: unknown): DecodedWrap {
  return { salt: bytesField(record, "salt", 16), iv: bytesField(record, "iv", 12), wrap: bytesField(record, "wrap", 48) };
}

function readEnvelope(text: string): Envelope {
  let data: unknown;
  try {
    data = JSON.parse(text);
  } catch {
    throw new Error(DAMAGED);
  }
  const e = data as Partial<Envelope> | null;
  const iter = e?.iter;
  if (
    !e ||
    e.folium !== ENVELOPE_TAG ||
    e.v !== 1 ||
    e.cipher !== "AES-GCM-256" ||
    e.kdf !== "PBKDF2-SHA256" ||
    typeof iter !== "number" ||
    !Number.isInteger(iter) ||
    iter < 1 ||
    iter > MAX_ITERATIONS
  ) {
    throw new Error(DAMAGED);
  }
  return e as Envelope;
}

const copyWrap = (w: WrappedKey): WrappedKey => ({ salt: w.salt, iv: w.iv, wrap: w.wrap });

const strictUtf8 = (bytes: Uint8Array) => new TextDecoder("utf-8", { fatal: true }).decode(bytes);

/** `decode` turns the thesis file's bytes into the text handed back; it throws on bytes that are no UTF-8. */
export async function openEnvelope(
  text: string,
  secret: string,
  mode: SecretMode,
  decode: (bytes: Uint8Array) => string = strictUtf8,
): Promise<{ plaintext: string; state: ProtectionState }> {
  subtle();
  const envelope = readEnvelope(text);
  const pw = decodeWrap(envelope.pw);
  const rk = decodeWrap(envelope.rk);
  const docIv = bytesField(envelope.doc, "iv", 12);
  const docData = bytesField(envelope.doc, "data");
  const recovery = mode === "recovery";
  const cek = await unwrapWith(recovery ? rk : pw, recovery ? normalizeRecovery(secret) : secret, envelope.iter);
  let plain: ArrayBuffer;
  try {
    plain = await subtle().decrypt({ name: "AES-GCM", iv: buffer(docIv) }, cek, buffer(docData));
  } catch {
    throw new Error(DAMAGED);
  }
  let plaintext: string;
  try {
    plaintext = decode(new Uint8Array(plain));
  } catch {
    throw new Error(DAMAGED);
  }
  const hint = typeof envelope.hint === "string" ? cleanHint(envelope.hint) : undefined;
  return { plaintext, state: { cek, pw: copyWrap(envelope.pw), rk: copyWrap(envelope.rk), iter: envelope.iter, hint } };
}

export async function verifyPassword(state: ProtectionState, password: string): Promise<boolean> {
  try {
    await unwrapWith(decodeWrap(state.pw), password, state.iter);
    return true;
  } catch (error) {
    if (error instanceof WrongSecret) return false;
    throw error;
  }
}

export async function changePassword(state: ProtectionState, password: string): Promise<ProtectionState> {
  return { ...state, pw: await wrapUnder(state.cek, password, state.iter) };
}

export async function resetRecovery(state: ProtectionState): Promise<{ state: ProtectionState; code: string }> {
  const code = generateRecoveryCode();
  return { state: { ...state, rk: await wrapUnder(state.cek, normalizeRecovery(code), state.iter) }, code };
}
