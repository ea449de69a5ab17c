import { act, type ReactNode } from "react";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { browserFileBridge } from "../../core/fileBridge";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { useThesis } from "../../core/useThesis";
import { startFakeOpenverse, type FakeOpenverse } from "../../tools/fakeOpenverse";
import { chapter, p, text } from "../testNodes";
import { ChapterEditor } from "../view/ChapterEditor";
import { viewTestStore } from "../view/viewTestStore";
import { fakeCodec } from "./fakeCodec";
import type { FreeImageDeps } from "./freeImages";
import { ImageSearchDialog } from "./ImageSearchDialog";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);
let endpoint: FakeOpenverse;

beforeAll(async () => {
  endpoint = await startFakeOpenverse();
  // The test document cannot make object addresses for the thumbnails.
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:miniatura");
  vi.spyOn(URL, "revokeObjectURL").mockReturnValue(undefined);
});
afterAll(() => endpoint?.close());

function open(deps: Partial<FreeImageDeps> = {}) {
  const state = thesisStore.getState();
  state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters: [chapter("c1", "Uno", true, { ...p(text("Il faro")), attrs: { id: "p1" } })] }, null);
  state.openDialog("imageSearch");
  const bridge = browserFileBridge();
  const all: Partial<FreeImageDeps> = { fetchJson: bridge.fetchJson, fetchUrl: bridge.fetchUrl, codec: fakeCodec(), ...deps };
  act(() =>
    view.render(
      <>
        <ChapterEditor />
        {/* Shown while the store says so, as the shell does. */}
        <Shown>{<ImageSearchDialog endpoint={endpoint.base} deps={all} />}</Shown>
      </>,
    ),
  );
}

function Shown({ children }: { children: ReactNode }) {
  const dialog = useThesis((s) => s.dialog);
  return dialog === "imageSearch" ? children : null;
}

const dialog = () => view.host().querySelector<HTMLDialogElement>("dialog.image-search");
const rows = () => [...view.host().querySelectorAll(".free-result")].map((li) => [...li.querySelectorAll(".free-info > *")].map((el) => el.textContent).join(" | "));
const button = (name: string, within: ParentNode = view.host()) => [...within.querySelectorAll("button")].find((b) => b.textContent === name) as HTMLButtonElement | undefined;


async function search(query: string) {
  const field = dialog()!.querySelector<HTMLInputElement>("input[type=search]")!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, query);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
  const before = endpoint.requests.length;
  await act(async () => dialog()!.querySelector("form")!.requestSubmit());
  await vi.waitFor(() => expect(endpoint.requests.length).toBeGreaterThan(before));
  await vi.waitFor(() => expect(button("Cerca")!.disabled).toBe(false));
}

describe("searching free images", () => {
  it("lists the results the default choice allows, and searches again when the choice changes", async () => {
    open();
    await search("faro");
    expect(endpoint.requests.at(-1)).toBe("?q=faro&page_size=20&page=1&mature=false&license_type=modification");
    expect(rows()).toEqual([
      "Faro di Livorno | di Mario Rossi | flickr | CC BY-SA 4.0",
      "Faro al tramonto | autore non indicato | flickr | CC0 1.0",
      "Faro nella nebbia | di Carla Neri | flickr | CC BY-NC 3.0",
      "Faro strano | di Ignoto | flickr | Da verificare 1.0",
    ]);
    const commercial = [...dialog()!.querySelectorAll("label")].find((l) => l.textContent === "Anche per uso commerciale")!.querySelector("input")!;
    await act(async () => commercial.click());
    await vi.waitFor(() => expect(rows()).toHaveLength(3));
    expect(endpoint.requests.at(-1)).toBe("?q=faro&page_size=20&page=1&mature=false&license_type=commercial%2Cmodification");
    const all = [...dialog()!.querySelectorAll("label")].find((l) => l.textContent === "Tutte le licenze libere")!.querySelector("input")!;
    await act(async () => all.click());
    await vi.waitFor(() => expect(rows()).toHaveLength(5));
    expect(rows()[2]).toBe("Senza titolo | di Anna Bianchi | flickr | CC BY-ND 2.0");
  });

  it("loads further pages while every page came back full", async () => {
    open();
    await search("molti");
    expect(rows()).toHaveLength(20);
    await act(async () => button("Altri risultati")!.click());
    await vi.waitFor(() => expect(rows()).toHaveLength(40));
    await act(async () => button("Altri risultati")!.click());
    await vi.waitFor(() => expect(rows()).toHaveLength(45));
    expect(rows()[44]).toBe("Immagine 45 | di Archivio | flickr | CC BY 4.0");
    expect(button("Altri risultati")).toBeUndefined();
  });

  it.each([
    ["errore", "Ricerca non riuscita. Controlla la connessione a internet e riprova.", []],
    ["niente del genere", "Nessun risultato. Prova con parole diverse, anche in inglese.", []],
    ["rotto", null, ["42 | autore non indicato | Da verificare"]],
  ])("says what happened for %j", async (query, message, shown) => {
    open();
    await search(query);
    expect(view.host().querySelector(".image-search .error, .image-search > .hint")?.textContent ?? null).toBe(message);
    expect(rows()).toEqual(shown);
  });
});

describe("taking a result", () => {
  it("saves a result into the library with its verified licence and keeps the dialog open", async () => {
    open();
    await search("livorno");
    await act(async () => button("Salva")!.click());
    await vi.waitFor(() => expect(thesisStore.getState().project!.images).toHaveLength(1));
    expect(thesisStore.getState().project!.images[0]).toMatchObject({ name: "Faro di Livorno", license: "by-sa", licenseVerified: true, author: "Mario Rossi", width: 2400 });
    expect(thesisStore.getState().toast).toMatchObject({ kind: "ok", text: "Immagine aggiunta (CC BY-SA, Mario Rossi)" });
    expect(dialog()).not.toBeNull();
  });

  it("inserts a result as a figure captioned with its name and closes", async () => {
    open();
    await search("tramonto");
    await act(async () => button("Inserisci")!.click());
    await vi.waitFor(() => expect(dialog()).toBeNull());
    const image = thesisStore.getState().project!.images[0]!;
    expect(image).toMatchObject({ name: "Faro al tramonto", license: "cc0", author: "" });
    const { currentEditor } = await import("../currentEditor");
    const figure = currentEditor()!.getJSON().content!.find((b) => b.type === "figure");
    expect(figure?.attrs).toMatchObject({ imageId: image.id, caption: "Faro al tramonto" });
  });

  it("adds nothing when the download fails, and says why", async () => {
    open({ fetchUrl: () => Promise.reject(new Error("HTTP 503")) });
    await search("livorno");
    await act(async () => button("Salva")!.click());
    await vi.waitFor(() => expect(thesisStore.getState().toast?.text).toBe("Download non riuscito: HTTP 503"));
    expect(thesisStore.getState().project!.images).toEqual([]);
  });
});
