import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import type { SaveRequest } from "../fileBridge";
import { testEnv } from "../modelTestEnv";
import { newThesis } from "../thesisDefaults";
import { createThesisStore } from "../thesisStore";
import { useViewHost } from "../viewTestKit";
import { createLockStore } from "./lockStore";
import { LockDialogs } from "./LockDialogs";
import { createProtectionActions } from "./protectionActions";
import { ProtectionSection } from "./ProtectionSection";

const store = createThesisStore({ now: () => 0 });
const view = useViewHost(store);

beforeAll(() => {
  // jsdom has no modal dialogs; the views only need the call to open one.
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

function setup() {
  store.getState().load(newThesis({ title: "Tesi/di Anna" }, testEnv()), "/t.folium");
  const lock = createLockStore();
  const saves: boolean[] = [];
  const actions = createProtectionActions({
    store,
    save: async () => saves.shift() ?? true,
    rewriteAutosaveCopy: async () => undefined,
    envelopeOptions: { iterations: 1000 },
  });
  const saveFile = vi.fn(async (_request: SaveRequest) => "/chosen/codice.txt");
  act(() =>
    view.render(
      <>
        <ProtectionSection lock={lock} />
        <LockDialogs lock={lock} actions={actions} files={{ saveFile }} />
      </>,
    ),
  );
  return { lock, actions, saveFile, saves };
}

const all = <T extends Element>(selector: string) => Array.from(view.host().querySelectorAll<T>(selector));
const button = (text: string) => all<HTMLButtonElement>("button").find((b) => b.textContent === text);
const field = (label: string) => all<HTMLLabelElement>("label").find((l) => l.firstChild?.textContent === label)?.querySelector("input");
const text = () => view.host().textContent ?? "";
const flush = () => act(async () => void (await new Promise((done) => setTimeout(done, 30))));

function type(input: HTMLInputElement, value: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function tick(label: RegExp): void {
  const box = all<HTMLLabelElement>("label").find((l) => label.test(l.textContent ?? ""))!.querySelector("input")!;
  act(() => box.click());
}

describe("enabling protection", () => {
  it.each<[string, string, string, boolean, string, string | null]>([
    ["seven characters", "1234567", "1234567", true, "", "Almeno 8 caratteri."],
    ["a different repetition", "12345678", "12345679", true, "", "Le password non coincidono."],
    ["the box not ticked", "12345678", "12345678", false, "", null],
    ["a reminder that gives the password away", "Marea Alta", "Marea Alta", true, "è marea alta!", "Il promemoria non può contenere la password."],
    ["eight characters, repeated, box ticked", "12345678", "12345678", true, "il numero", null],
  ])("with %s", (name, password, repeated, accept, hint, note) => {
    setup();
    act(() => button("Proteggi con una password…")!.click());
    type(field("Password")!, password);
    type(field("Ripeti la password")!, repeated);
    type(field("Promemoria (facoltativo, leggibile da chiunque)")!, hint);
    if (accept) tick(/^Ho capito/);
    expect(button("Proteggi la tesi")!.disabled).toBe(name !== "eight characters, repeated, box ticked");
    if (note) expect(text()).toContain(note);
    expect(field("Promemoria (facoltativo, leggibile da chiunque)")!.maxLength).toBe(80);
  });

  it("shows the code once, saves it only where the student chooses, and goes with «Fatto, l’ho salvato»", async () => {
    const h = setup();
    act(() => button("Proteggi con una password…")!.click());
    type(field("Password")!, "password lunga");
    type(field("Ripeti la password")!, "password lunga");
    tick(/^Ho capito/);
    act(() => button("Proteggi la tesi")!.click());
    await flush();
    expect(text()).toContain("La tesi è ora protetta con la password.");
    const code = view.host().querySelector(".recovery-code")!.textContent!;
    expect(code).toMatch(/^([A-Z0-9]{5}-){6}[A-Z0-9]{2}$/);
    expect(store.getState().crypto).not.toBeNull();

    act(() => button("Salva in un file")!.click());
    await flush();
    expect(h.saveFile).toHaveBeenCalledOnce();
    const request = h.saveFile.mock.calls[0]![0];
    expect(request).toMatchObject({ path: null, defaultName: "Folium - Tesi-di Anna - codice di recupero.txt", mime: "text/plain" });
    expect(request.data).toContain(code);

    act(() => button("Fatto, l’ho salvato")!.click());
    expect(h.lock.getState().request).toBeNull();
    expect(text()).not.toContain(code);
    expect(text()).toContain("Questa tesi è cifrata con una password.");
  });

  it("says so in the dialog when the save is cancelled, and leaves the thesis unprotected", async () => {
    const h = setup();
    h.saves.push(false);
    act(() => button("Proteggi con una password…")!.click());
    type(field("Password")!, "password lunga");
    type(field("Ripeti la password")!, "password lunga");
    tick(/^Ho capito/);
    act(() => button("Proteggi la tesi")!.click());
    await flush();
    expect(text()).toContain("Salvataggio annullato: la protezione non è stata attivata.");
    expect(store.getState().crypto).toBeNull();
  });
});

describe("changing protection asks for the current password first", () => {
  it.each([
    ["Cambia password", "Cambia la password"],
    ["Nuovo codice di recupero", "Genera nuovo codice"],
    ["Togli la password", "Togliere la protezione?"],
  ])("«%s» opens its dialog only after the right password", async (action, shownAfter) => {
    const h = setup();
    await act(async () => void (await h.actions.enable("password lunga")));
    act(() => button(action)!.click());
    expect(text()).toContain("Per modificare la protezione della tesi, conferma con la password attuale.");
    const confirm = () => all<HTMLButtonElement>("dialog button").find((b) => b.textContent === "Conferma")!;
    expect(confirm().disabled).toBe(true);
    type(field("Password della tesi")!, "password sbagliata");
    act(() => confirm().click());
    await flush();
    expect(text()).toContain("Password non corretta.");
    expect(text()).not.toContain(shownAfter);
    type(field("Password della tesi")!, "password lunga");
    act(() => confirm().click());
    await flush();
    expect(text()).toContain(shownAfter);
  });

  it("without protection a sensitive action is confirmed without a password", async () => {
    const h = setup();
    let answer: Promise<boolean>;
    act(() => void (answer = h.lock.getState().askConfirmPassword("Attivare la revisione?")));
    expect(field("Password della tesi")).toBeUndefined();
    act(() => all<HTMLButtonElement>("dialog button").find((b) => b.textContent === "Conferma")!.click());
    expect(await answer!).toBe(true);
  });
});

describe("unlocking", () => {
  it("shows the reminder and the last error, answers with the secret as typed, and keeps the recovery mode", async () => {
    const h = setup();
    let answer: Promise<unknown>;
    act(() => void (answer = h.lock.getState().askUnlock('{"folium":"encrypted","hint":"il gatto"}', "Password o codice di recupero non corretti.")));
    expect(text()).toContain("Promemoria: il gatto");
    expect(text()).toContain("Password o codice di recupero non corretti.");
    act(() => button("Ho dimenticato la password")!.click());
    type(field("Codice di recupero")!, " abcde ");
    act(() => button("Apri")!.click());
    expect(await answer!).toEqual({ secret: " abcde ", mode: "recovery" });
    // Shown, waiting, while the answer is tried.
    expect([button("Apri")!.disabled, button("Annulla")!.disabled]).toEqual([true, true]);
    act(() => void h.lock.getState().askUnlock("{}", "x"));
    expect(field("Codice di recupero")!.value).toBe("");
    act(() => button("Annulla")!.click());
    expect(h.lock.getState().request).toBeNull();
    act(() => void h.lock.getState().askUnlock("{}"));
    type(field("Codice di recupero")!, "abcde");
    act(() => button("Apri")!.click());
    act(() => h.lock.getState().endUnlock());
    expect(view.host().querySelector("dialog")).toBeNull();
  });
});
