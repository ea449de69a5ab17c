import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import { BROWSER_AUTOSAVE_KEY } from "../core/persistence";
import { thesisStore } from "./appStore";
import { doc } from "../core/storeTestKit";
import { testEnv } from "../core/modelTestEnv";
import { newThesis } from "../core/thesisDefaults";
import { serializeThesis } from "../core/thesisFile";
import { useViewHost } from "../core/viewTestKit";
import { Welcome } from "./Welcome";

const view = useViewHost(thesisStore);

beforeEach(() => {
  localStorage.clear();
});

async function showWelcome(): Promise<void> {
  await act(async () => view.render(<Welcome />));
}

const card = () => view.host().querySelector<HTMLButtonElement>(".resume-card");

function copy(title: string, words: string): string {
  const thesis = newThesis({ title }, testEnv(Date.UTC(2026, 4, 3, 10)));
  return serializeThesis({ ...thesis, chapters: [{ ...thesis.chapters[0]!, content: doc(words) }] });
}

describe("the resume card in a browser", () => {
  it.each([
    ["an empty slot", null],
    ["a corrupted copy", '{"format":"folium","chapters":[{"id"'],
    ["a copy that is no thesis", '{"format":"altro","chapters":[]}'],
    ["text that is not JSON", "§§§"],
  ])("is absent for %s", async (_case, stored) => {
    if (stored !== null) localStorage.setItem(BROWSER_AUTOSAVE_KEY, stored);
    await showWelcome();
    expect(view.host().querySelector("h1")?.textContent).toBe("Ti diamo il benvenuto in Folium");
    expect(card()).toBeNull();
  });

  it.each([
    ["Porti del Tirreno", "Riprendi «Porti del Tirreno»"],
    ["", "Riprendi «Tesi senza titolo»"],
  ])("offers the copy titled %j and brings its words back", async (title, heading) => {
    localStorage.setItem(BROWSER_AUTOSAVE_KEY, copy(title, "Parole salvate solo qui."));
    await showWelcome();
    expect(card()?.querySelector("strong")?.textContent).toBe(heading);
    expect(card()?.querySelector("span")?.textContent).toMatch(/^Copia automatica del .*2026/);

    await act(async () => card()!.click());
    const state = thesisStore.getState();
    // The copy is the only place these words are: unsaved until the student saves them.
    expect(state).toMatchObject({ filePath: null, dirty: true, project: { meta: { title } } });
    expect(JSON.stringify(state.project!.chapters[0]!.content)).toContain("Parole salvate solo qui.");
  });
});

const button = (text: string) =>
  Array.from(view.host().querySelectorAll<HTMLButtonElement>("button")).find((b) => b.textContent!.includes(text))!;

describe("the welcome screen", () => {
  it("opens the form from «Nuova tesi» and goes back with «Annulla»", async () => {
    await showWelcome();
    act(() => button("Nuova tesi").click());
    expect(view.host().querySelector(".new-thesis-form")).not.toBeNull();
    act(() => button("Annulla").click());
    expect(view.host().querySelector(".new-thesis-form")).toBeNull();
    expect(button("Apri una tesi")).toBeTruthy();
  });
});

describe("the resume card of a protected thesis", () => {
  it("tells only that a password is needed, and opens the copy through the unlock dialog", async () => {
    const { createEnvelope } = await import("../core/protection/envelope");
    const { useLock } = await import("../core/protection/lockStore");
    const { envelope } = await createEnvelope(copy("Titolo riservato", "Parole cifrate."), "password lunga", "AAAAA", undefined, { iterations: 1000 });
    localStorage.setItem(BROWSER_AUTOSAVE_KEY, envelope);
    await showWelcome();
    expect(card()?.textContent).toBe("Riprendi la tesi protettaCopia automatica cifrata: serve la password");
    expect(view.host().textContent).not.toContain("Titolo riservato");

    await act(async () => card()!.click());
    const request = useLock.getState().request;
    expect(request?.kind).toBe("unlock");
    if (request?.kind !== "unlock") return;
    await act(async () => {
      request.answer({ secret: "password lunga", mode: "password" });
      await new Promise((done) => setTimeout(done, 50));
    });
    const state = thesisStore.getState();
    expect(state).toMatchObject({ dirty: true, project: { meta: { title: "Titolo riservato" } } });
    expect(state.crypto).not.toBeNull();
  });
});
