import { act } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { fileBridge } from "../../core/fileBridge";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { citationsTestStore } from "./citationsTestStore";
import { ResourcesPanel } from "./ResourcesPanel";

vi.mock("../../core/fileBridge", () => ({ fileBridge: { openExternal: vi.fn(async () => undefined) } }));

const thesisStore = citationsTestStore();
const view = useViewHost(thesisStore);

beforeEach(() => {
  vi.clearAllMocks();
  const state = thesisStore.getState();
  state.load(newThesis({ title: "Tesi" }, state.env), null);
  act(() => view.render(<ResourcesPanel />));
});

const input = (label: string) => view.host().querySelector<HTMLInputElement>(`.resource-form input[aria-label="${label}"]`)!;
const button = (label: string, root: ParentNode = view.host()) => [...root.querySelectorAll("button")].find((b) => b.textContent === label)!;
const resources = () => thesisStore.getState().project!.resources;
const items = () => [...view.host().querySelectorAll<HTMLLIElement>(".resource-item")];

function type(el: HTMLInputElement, value: string): void {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function enter(el: HTMLInputElement): void {
  act(() => {
    el.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
  });
}

describe("the saved links panel", () => {
  it("saves with Enter from any field, names an untitled link after its host and puts new links first", () => {
    expect(view.host().querySelector(".empty")?.textContent).toBe("Salva qui i siti, gli articoli e i documenti che consulti più spesso.");
    expect(button("Salva link").disabled).toBe(true);

    type(input("Indirizzo web"), "www.istat.it/dati");
    enter(input("Indirizzo web"));
    type(input("Indirizzo web"), "https://www.treccani.it");
    type(input("Titolo (facoltativo)"), "  Treccani ");
    type(input("Nota (facoltativa)"), "voci di lessico");
    enter(input("Nota (facoltativa)"));

    expect(resources()).toEqual([
      expect.objectContaining({ url: "https://www.treccani.it", title: "Treccani", note: "voci di lessico" }),
      expect.objectContaining({ url: "https://www.istat.it/dati", title: "istat.it", note: "" }),
    ]);
    expect(input("Indirizzo web").value).toBe("");
  });

  it("refuses an address that is not http, https or ftp", () => {
    type(input("Indirizzo web"), "javascript://%0Aalert(document.cookie)");
    act(() => button("Salva link").click());
    expect(resources()).toEqual([]);
    expect(view.host().querySelector(".resource-form .error")?.textContent).toBe("Indirizzo non accettato: usa un indirizzo http, https o ftp.");
  });

  it("opens, drags, edits and deletes a link", () => {
    act(() => thesisStore.getState().addResource({ url: "https://www.istat.it", title: "Istat", note: "" }));
    const item = items()[0]!;
    act(() => button("Apri nel browser", item).click());
    expect(fileBridge.openExternal).toHaveBeenCalledWith("https://www.istat.it");

    const data = new Map<string, string>();
    const drag = new Event("dragstart", { bubbles: true }) as DragEvent;
    Object.defineProperty(drag, "dataTransfer", { value: { setData: (k: string, v: string) => data.set(k, v), effectAllowed: "" } });
    act(() => item.dispatchEvent(drag));
    expect(Object.fromEntries(data)).toEqual({ "application/x-folium-resource": resources()[0]!.id, "text/uri-list": "https://www.istat.it" });

    type(item.querySelector<HTMLInputElement>(".resource-title")!, "Istituto di statistica");
    expect(resources()[0]!.title).toBe("Istituto di statistica");

    const address = item.querySelector<HTMLInputElement>("input.resource-url")!;
    type(address, "javascript://%0Aalert(1)");
    act(() => address.dispatchEvent(new FocusEvent("focusout", { bubbles: true })));
    expect(resources()[0]!.url).toBe("https://www.istat.it");
    expect(address.value).toBe("https://www.istat.it");
    type(address, "dati.istat.it");
    enter(address);
    expect(resources()[0]!.url).toBe("https://dati.istat.it");
    act(() => button("Elimina", items()[0]!).click());
    expect(resources()).toEqual([]);
  });

  it("searches title, address and note once there are five links", () => {
    for (const [title, note] of [["Istat", ""], ["Treccani", ""], ["Eurostat", "dati europei"], ["Crusca", ""]]) {
      act(() => thesisStore.getState().addResource({ url: `https://${title!.toLowerCase()}.example`, title: title!, note: note! }));
    }
    expect(view.host().querySelector("input[type=search]")).toBeNull();
    act(() => thesisStore.getState().addResource({ url: "https://opac.sbn.it", title: "OPAC", note: "" }));
    const search = view.host().querySelector<HTMLInputElement>("input[type=search]")!;
    type(search, "EUROPEI");
    expect(items().map((li) => li.querySelector<HTMLInputElement>(".resource-title")!.value)).toEqual(["Eurostat"]);
    type(search, "sbn.it");
    expect(items()).toHaveLength(1);
    type(search, "niente");
    expect(view.host().querySelector(".empty")?.textContent).toBe("Nessun risultato.");
  });
});
