import { afterEach, describe, expect, it, vi } from "vitest";
import {
  changePassword,
  createEnvelope,
  DAMAGED,
  envelopeHint,
  isEncrypted,
  MAX_ITERATIONS,
  NO_CRYPTO,
  openEnvelope,
  resetRecovery,
  sealWithState,
  verifyPassword,
  WRONG_SECRET,
  WrongSecret,
  type SecretMode,
} from "./envelope";
import { generateRecoveryCode } from "./recoveryCode";

// Small stretching keeps the suite quick; the count is read back from each file.
const ITER = 1000;
const PLAIN = JSON.stringify({ format: "folium", meta: { title: "Città e mobilità" }, chapters: [] });
const PASSWORD = "correct horse";
const CODE = "ABCDE-FGHJK-MNPQR-STVWX-YZ012-34567-89";

const made = () => createEnvelope(PLAIN, PASSWORD, CODE, "il cane", { iterations: ITER });
const parsed = (text: string) => JSON.parse(text) as Record<string, any>;

afterEach(() => vi.restoreAllMocks());

describe("the envelope", () => {
  it("holds its keys in order, Base64 bytes of the right sizes, and neither secret nor the thesis", async () => {
    const { envelope } = await made();
    const e = parsed(envelope);
    expect(Object.keys(e)).toEqual(["folium", "v", "cipher", "kdf", "iter", "doc", "pw", "rk", "hint"]);
    expect(e).toMatchObject({ folium: "encrypted", v: 1, cipher: "AES-GCM-256", kdf: "PBKDF2-SHA256", iter: ITER, hint: "il cane" });
    const size = (b64: string) => atob(b64).length;
    for (const w of [e.pw, e.rk]) {
      expect(Object.keys(w)).toEqual(["salt", "iv", "wrap"]);
      expect([size(w.salt), size(w.iv), size(w.wrap)]).toEqual([16, 12, 48]);
    }
    expect(size(e.doc.iv)).toBe(12);
    expect(size(e.doc.data)).toBe(new TextEncoder().encode(PLAIN).length + 16);
    for (const secret of [PASSWORD, CODE, CODE.replaceAll("-", ""), "Città", '"format"']) expect(envelope).not.toContain(secret);
  });

  it("leaves the reminder out when there is none, and cuts a long one to 80 characters", async () => {
    const none = await createEnvelope(PLAIN, PASSWORD, CODE, "  ", { iterations: ITER });
    expect(Object.keys(parsed(none.envelope))).not.toContain("hint");
    const long = await createEnvelope(PLAIN, PASSWORD, CODE, "x".repeat(120), { iterations: ITER });
    expect(envelopeHint(long.envelope)).toHaveLength(80);
  });

  it("uses the full key stretching when nothing else is asked", async () => {
    const spy = vi.spyOn(globalThis.crypto.subtle, "deriveKey");
    // Only the derivations are looked at: a count far too slow to wait for is cut short.
    spy.mockRejectedValue(new Error("stop"));
    await expect(createEnvelope(PLAIN, PASSWORD, CODE)).rejects.toThrow("stop");
    expect(spy.mock.calls.map(([params]) => (params as Pbkdf2Params).iterations)).toEqual([310000, 310000]);
  });
});

describe("opening", () => {
  it.each<[string, string, SecretMode]>([
    ["the password", PASSWORD, "password"],
    ["the code as shown", CODE, "recovery"],
    ["the code in lower case with spaces", "abcde fghjk mnpqr stvwx yz012 34567 89", "recovery"],
    ["the code without hyphens, O for 0, I and L for 1, U for V", "abcdefghjkmnpqrstUwxyzOl23456789", "recovery"],
  ])("with %s gives back the thesis and the file's wrapped keys", async (_name, secret, mode) => {
    const { envelope } = await made();
    const opened = await openEnvelope(envelope, secret, mode);
    expect(opened.plaintext).toBe(PLAIN);
    const e = parsed(envelope);
    expect(opened.state).toMatchObject({ pw: e.pw, rk: e.rk, iter: ITER, hint: "il cane" });
  });

  it.each<[string, string, SecretMode]>([
    ["a wrong password", "correct horsE", "password"],
    ["the password with a trailing space", `${PASSWORD} `, "password"],
    ["the code typed as the password", CODE, "password"],
    ["the password typed as the code", PASSWORD, "recovery"],
    ["a wrong code", CODE.replace("ABCDE", "ABCDF"), "recovery"],
    ["an empty password", "", "password"],
    ["an empty code", "", "recovery"],
  ])("with %s fails the one way, after the same key stretching", async (_name, secret, mode) => {
    const { envelope } = await made();
    const derive = vi.spyOn(globalThis.crypto.subtle, "deriveKey");
    const error = await openEnvelope(envelope, secret, mode).catch((e: unknown) => e);
    expect(error).toBeInstanceOf(WrongSecret);
    expect((error as Error).message).toBe(WRONG_SECRET);
    expect(derive.mock.calls.map(([params]) => (params as Pbkdf2Params).iterations)).toEqual([ITER]);
  });

  it.each<[string, (e: Record<string, any>) => unknown]>([
    ["a changed byte of the thesis", (e) => (e.doc.data = flipFirst(e.doc.data))],
    ["broken Base64", (e) => (e.doc.data = "%%%%")],
    ["a short salt", (e) => (e.pw.salt = btoa("salt"))],
    ["no recovery wrap", (e) => delete e.rk],
    ["another version", (e) => (e.v = 2)],
    ["a stretching that would take hours", (e) => (e.iter = 1e12)],
    ["a stretching just past what unlocks in seconds", (e) => (e.iter = MAX_ITERATIONS + 1)],
  ])("a file with %s is damaged, not a wrong password", async (_name, spoil) => {
    const { envelope } = await made();
    const e = parsed(envelope);
    spoil(e);
    await expect(openEnvelope(JSON.stringify(e), PASSWORD, "password")).rejects.toThrow(DAMAGED);
  });

  it("says so when the system has no cryptography", async () => {
    vi.stubGlobal("crypto", {});
    try {
      await expect(openEnvelope("{}", PASSWORD, "password")).rejects.toThrow(NO_CRYPTO);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

function flipFirst(b64: string): string {
  const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
  bytes[0]! ^= 1;
  return btoa(String.fromCharCode(...bytes));
}

describe("saving and changing secrets", () => {
  it("each save encrypts the thesis afresh and leaves the wrapped keys alone", async () => {
    const { state } = await made();
    const [a, b] = [parsed(await sealWithState(PLAIN, state)), parsed(await sealWithState(PLAIN, state))];
    expect(a.doc.iv).not.toBe(b.doc.iv);
    expect(a.doc.data).not.toBe(b.doc.data);
    expect([a.pw, a.rk, a.hint]).toEqual([b.pw, b.rk, b.hint]);
    expect((await openEnvelope(JSON.stringify(b), CODE, "recovery")).plaintext).toBe(PLAIN);
  });

  it("a new password replaces the old one, keeps the code and the file's own stretching", async () => {
    const other = await createEnvelope(PLAIN, PASSWORD, CODE, undefined, { iterations: 1234 });
    const { state } = await openEnvelope(other.envelope, PASSWORD, "password");
    const changed = await changePassword(state, "nuova password");
    const sealed = await sealWithState(PLAIN, changed);
    expect(parsed(sealed)).toMatchObject({ iter: 1234, rk: state.rk });
    await expect(openEnvelope(sealed, PASSWORD, "password")).rejects.toBeInstanceOf(WrongSecret);
    expect((await openEnvelope(sealed, "nuova password", "password")).plaintext).toBe(PLAIN);
    expect((await openEnvelope(sealed, CODE, "recovery")).plaintext).toBe(PLAIN);
    expect([await verifyPassword(changed, "nuova password"), await verifyPassword(changed, PASSWORD)]).toEqual([true, false]);
  });

  it("a new recovery code retires the old one and keeps the password", async () => {
    const { state } = await made();
    const { state: renewed, code } = await resetRecovery(state);
    expect(code).toMatch(/^([A-Z0-9]{5}-){6}[A-Z0-9]{2}$/);
    expect(renewed.pw).toEqual(state.pw);
    const sealed = await sealWithState(PLAIN, renewed);
    await expect(openEnvelope(sealed, CODE, "recovery")).rejects.toThrow(WRONG_SECRET);
    expect((await openEnvelope(sealed, code, "recovery")).plaintext).toBe(PLAIN);
    expect((await openEnvelope(sealed, PASSWORD, "password")).plaintext).toBe(PLAIN);
  });

  it("accepts a password typed in another Unicode form", async () => {
    const { envelope } = await createEnvelope(PLAIN, "perch\u00e9 s\u00ec!", generateRecoveryCode(), undefined, { iterations: ITER });
    expect((await openEnvelope(envelope, "perche\u0301 si\u0300!", "password")).plaintext).toBe(PLAIN);
  });
});

describe("recognising an envelope", () => {
  it.each([
    ["an envelope", '{"folium":"encrypted","v":1}', true],
    ["a plain thesis", '{"format":"folium","chapters":[]}', false],
    ["white space before the brace", ' {"folium":"encrypted"}', false],
    ["broken JSON", '{"folium":"encrypted"', false],
    ["not an object", '{"folium"', false],
  ])("%s", (_name, text, expected) => {
    expect(isEncrypted(text)).toBe(expected);
  });

  it.each([
    ['{"folium":"encrypted","hint":"il cane"}', "il cane"],
    ['{"folium":"encrypted"}', undefined],
    ["not json", undefined],
  ])("the reminder of %s", (text, hint) => {
    expect(envelopeHint(text)).toBe(hint);
  });
});
