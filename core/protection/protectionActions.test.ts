import { describe, expect, it, vi } from "vitest";
import { testEnv } from "../modelTestEnv";
import { doc } from "../storeTestKit";
import { newThesis } from "../thesisDefaults";
import { createThesisStore } from "../thesisStore";
import { openEnvelope, sealWithState, WRONG_SECRET } from "./envelope";
import { createLockStore } from "./lockStore";
import { CHANGE_NOT_SAVED, createProtectionActions, ENABLE_NOT_SAVED, NO_THESIS, NOT_PROTECTED, recoveryFile } from "./protectionActions";

const PASSWORD = "password di Anna";
const WORDS = "Capitolo segreto.";

/** Every string anywhere in a value, however deep. */
function stringsIn(value: unknown, seen = new Set<unknown>()): string[] {
  if (typeof value === "string") return [value];
  if (typeof value !== "object" || value === null || seen.has(value)) return [];
  seen.add(value);
  return Object.values(value).flatMap((v) => stringsIn(v, seen));
}

function harness(saves: boolean[] = []) {
  const store = createThesisStore({ now: () => 0 });
  const made = newThesis({ title: "Tesi" }, testEnv());
  store.getState().load({ ...made, chapters: made.chapters.map((c) => ({ ...c, content: doc(WORDS) })) }, "/t.folium");
  /** What each save wrote: the file as the store's protection would seal it, or plain. */
  const written: (string | null)[] = [];
  const save = vi.fn(async () => {
    const ok = saves.shift() ?? true;
    const { crypto, project } = store.getState();
    if (ok) written.push(crypto ? await sealWithState(JSON.stringify(project), crypto) : null);
    return ok;
  });
  const rewriteAutosaveCopy = vi.fn(async () => undefined);
  const actions = createProtectionActions({ store, save, rewriteAutosaveCopy, envelopeOptions: { iterations: 1000 } });
  return { store, save, rewriteAutosaveCopy, actions, written };
}

describe("protection actions", () => {
  it("enabling saves at once with the backup due, rewrites the automatic copy, and keeps neither secret in the store", async () => {
    const h = harness();
    const code = await h.actions.enable(PASSWORD, "il gatto");
    expect(h.save).toHaveBeenCalledWith(false, { backupNow: true });
    expect(h.rewriteAutosaveCopy).toHaveBeenCalledOnce();
    expect(h.store.getState().crypto).toMatchObject({ iter: 1000, hint: "il gatto" });
    const kept = stringsIn(h.store.getState()).join("\n");
    for (const secret of [PASSWORD, code, code.replaceAll("-", "")]) expect(kept).not.toContain(secret);
    expect((await openEnvelope(h.written[0]!, code, "recovery")).plaintext).toContain(WORDS);
  });

  it("a cancelled or failed save leaves the thesis unprotected", async () => {
    const h = harness([false]);
    await expect(h.actions.enable(PASSWORD)).rejects.toThrow(ENABLE_NOT_SAVED);
    expect(h.store.getState().crypto).toBeNull();
    expect(h.rewriteAutosaveCopy).not.toHaveBeenCalled();
  });

  it("a new password and a new code each retire only the old secret of their kind", async () => {
    const h = harness();
    const oldCode = await h.actions.enable(PASSWORD);
    await h.actions.changePassword("nuova password");
    const newCode = await h.actions.newRecoveryCode();
    const file = h.written.at(-1)!;
    await expect(openEnvelope(file, PASSWORD, "password")).rejects.toThrow(WRONG_SECRET);
    await expect(openEnvelope(file, oldCode, "recovery")).rejects.toThrow(WRONG_SECRET);
    expect((await openEnvelope(file, "nuova password", "password")).plaintext).toContain(WORDS);
    expect((await openEnvelope(file, newCode, "recovery")).plaintext).toContain(WORDS);
    expect([await h.actions.verify("nuova password"), await h.actions.verify(PASSWORD)]).toEqual([true, false]);
  });

  it("removing protection saves the thesis plain", async () => {
    const h = harness();
    await h.actions.enable(PASSWORD);
    await h.actions.remove();
    expect(h.store.getState().crypto).toBeNull();
    expect(h.written.at(-1)).toBeNull();
    expect(await h.actions.verify("")).toBe(true);
  });

  it.each<[string, (a: ReturnType<typeof harness>["actions"]) => Promise<unknown>]>([
    ["changing the password", (a) => a.changePassword("nuova password")],
    ["a new recovery code", (a) => a.newRecoveryCode()],
    ["removing it", (a) => a.remove()],
  ])("%s needs a protected thesis", async (_name, act) => {
    await expect(act(harness().actions)).rejects.toThrow(NOT_PROTECTED);
  });

  it("says when a changed secret could not be saved", async () => {
    const h = harness([true, false]);
    await h.actions.enable(PASSWORD);
    await expect(h.actions.changePassword("nuova password")).rejects.toThrow(CHANGE_NOT_SAVED);
  });

  it("enabling needs an open thesis", async () => {
    const h = harness();
    h.store.getState().close();
    await expect(h.actions.enable(PASSWORD)).rejects.toThrow(NO_THESIS);
  });
});

describe("the recovery-code file", () => {
  it.each([
    ["Città/Campagna: «studio»", "Folium - Città-Campagna- «studio» - codice di recupero.txt"],
    ["  ", "Folium - tesi - codice di recupero.txt"],
  ])("for the title %j is %j and holds the code between the title and the warning", (title, name) => {
    const file = recoveryFile(title, "ABCDE-FGHJK");
    expect(file.name).toBe(name);
    expect(file.text.split("\n").slice(0, 5)).toEqual(["Folium — codice di recupero della tesi", title.trim() || "tesi", "", "ABCDE-FGHJK", ""]);
  });
});

describe("the lock requests", () => {
  it("hold one request at a time: a new one cancels the one before, and closing cancels too", async () => {
    const lock = createLockStore();
    const unlocking = lock.getState().askUnlock('{"folium":"encrypted","hint":"il gatto"}', "Errore");
    expect(lock.getState().request).toMatchObject({ kind: "unlock", hint: "il gatto", error: "Errore" });
    const confirming = lock.getState().askConfirmPassword("Perché");
    expect(await unlocking).toBeNull();
    lock.getState().openProtection("change");
    expect(await confirming).toBe(false);
    expect(lock.getState().request).toEqual({ kind: "change" });
    const again = lock.getState().askConfirmPassword("Ancora");
    const request = lock.getState().request;
    if (request?.kind === "confirm") request.answer(true);
    expect(await again).toBe(true);
    expect(lock.getState().request).toBeNull();
  });
});
