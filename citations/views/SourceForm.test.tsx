import { act } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { citationsTestStore } from "./citationsTestStore";
import { emptySource, type Person, type SourceFields } from "../sourceRecord";
import { SourceForm, type LookupSource } from "./SourceForm";

const thesisStore = citationsTestStore();
const view = useViewHost(thesisStore);

beforeAll(() => {
  // jsdom has no modal dialogs; the form only needs the call to open one.
  HTMLDialogElement.prototype.showModal = function (this: HTMLDialogElement) {
    this.setAttribute("open", "");
  };
});

function openThesis(): void {
  const state = thesisStore.getState();
  state.load(newThesis({ title: "Tesi" }, state.env), null);
}

function showForm(sourceId: string | null, lookup?: LookupSource): void {
  act(() => thesisStore.getState().openDialog("source", { sourceId }));
  act(() => view.render(<SourceForm key={String(sourceId)} lookup={lookup} />));
}

const field = (id: string) => view.host().querySelector<HTMLInputElement>(`#source-${id}`)!;
const button = (label: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent === label)!;
const lookupBox = () => view.host().querySelector<HTMLInputElement>(".lookup input")!;

function type(input: HTMLInputElement | HTMLSelectElement, value: string): void {
  const proto = input instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event(input instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  });
}

const sources = () => thesisStore.getState().project!.sources;
const p = (family: string, given = ""): Person => ({ family, given });

describe("persons through the source form", () => {
  it.each<[string, Person[]]>([
    ["{World Health Organization}", [p("World Health Organization")]],
    ["{Ministero della Salute}; Rossi, Mario", [p("Ministero della Salute"), p("Rossi", "Mario")]],
    ["Anna Maria Verdi; Eco", [p("Verdi", "Anna Maria"), p("Eco")]],
    ["Laan, C. G. van der; Ludwig van Beethoven; et al.", [p("van der Laan", "C. G."), p("van Beethoven", "Ludwig"), p("et al.")]],
  ])("%j typed, saved, reopened and saved again stays the same persons", (typed, persons) => {
    openThesis();
    showForm(null);
    type(field("authors"), typed);
    type(field("title"), "Rapporto annuale");
    act(() => button("Aggiungi alla bibliografia").click());
    expect(sources()[0]!.authors).toEqual(persons);

    showForm(sources()[0]!.id);
    type(field("title"), "Rapporto annuale 2024");
    act(() => button("Salva").click());
    expect(sources()).toHaveLength(1);
    expect(sources()[0]).toMatchObject({ title: "Rapporto annuale 2024", authors: persons });
  });

  it("stores a pasted DOI link bare and shows the editors of an edited book", () => {
    openThesis();
    showForm(null);
    type(field("title"), "Volume curato");
    type(field("editors"), "Neri, Carlo");
    type(field("doi"), "https://doi.org/10.1234/Vol.7");
    act(() => button("Aggiungi alla bibliografia").click());
    expect(sources()[0]).toMatchObject({ type: "book", doi: "10.1234/Vol.7", editors: [p("Neri", "Carlo")] });
  });

  it("keeps an organisation read from a service whole when only another field changes", () => {
    openThesis();
    const fields: SourceFields = { ...emptySource(), type: "report", title: "World report", authors: [p("World Health Organization")], editors: [p("Smith{, Jr.}", "J")] };
    const id = thesisStore.getState().addSource(fields)!.id;
    showForm(id);
    expect(field("authors").value).toBe("{World Health Organization}");
    type(field("year"), "2023");
    act(() => button("Salva").click());
    expect(sources()[0]).toMatchObject({ year: "2023", authors: [p("World Health Organization")], editors: [p("Smith{, Jr.}", "J")] });
  });
});

describe("the source form", () => {
  it("fills every field from a DOI look-up and saves the looked-up record", async () => {
    openThesis();
    const looked: SourceFields = {
      ...emptySource(),
      type: "article",
      title: "La mobilità dolce nelle città",
      container: "Rivista di studi urbani",
      authors: [p("Rossi", "Mario"), p("Agenzia europea dell’ambiente")],
      year: "2020",
      doi: "10.1234/rsu.2020.3",
    };
    const lookup = vi.fn<LookupSource>(async () => looked);
    showForm(null, lookup);
    expect(button("Compila").disabled).toBe(true);
    type(lookupBox(), " https://doi.org/10.1234/rsu.2020.3 ");
    expect(view.host().querySelector(".lookup .hint")?.textContent).toBe("DOI riconosciuto: i dati arrivano da Crossref.");

    await act(async () => button("Compila").click());
    expect(lookup).toHaveBeenCalledWith("https://doi.org/10.1234/rsu.2020.3");
    expect(field("title").value).toBe("La mobilità dolce nelle città");
    expect(field("container").value).toBe("Rivista di studi urbani");
    expect(field("authors").value).toBe("Rossi, Mario; {Agenzia europea dell’ambiente}");
    expect(view.host().querySelector<HTMLSelectElement>("#source-type")!.value).toBe("article");

    act(() => button("Aggiungi alla bibliografia").click());
    expect(sources()[0]).toMatchObject(looked);
    expect(thesisStore.getState().dialog).toBeNull();
  });

  it.each([
    [new Error("ISBN non trovato"), "ISBN non trovato: compila i dati a mano."],
    [new Error("HTTP 503"), "Ricerca non riuscita (HTTP 503). Controlla l’identificativo o compila a mano."],
  ])("a failed look-up says so and keeps what was typed (%s)", async (error, text) => {
    openThesis();
    showForm(null, async () => {
      throw error;
    });
    type(field("title"), "Scritto a mano");
    type(lookupBox(), "9788806219200");
    await act(async () => button("Compila").click());
    expect(view.host().querySelector(".lookup .error")?.textContent).toBe(text);
    expect(field("title").value).toBe("Scritto a mano");
  });

  it("warns when the looked-up work is already in the bibliography", async () => {
    openThesis();
    thesisStore.getState().addSource({ ...emptySource(), title: "Se questa è una città", doi: "10.1/ABC" });
    showForm(null, async () => ({ ...emptySource(), title: "Altro titolo", doi: "10.1/abc" }));
    type(lookupBox(), "10.1/abc");
    await act(async () => button("Compila").click());
    expect(view.host().querySelector(".lookup .warn")?.textContent).toBe("Questa fonte è già in bibliografia: Senza autore – Se questa è una città");
  });

  it("refuses a source without a title and keeps hidden fields when the type changes", () => {
    openThesis();
    showForm(null);
    type(field("publisher"), "Einaudi");
    type(field("title"), "   ");
    act(() => button("Aggiungi alla bibliografia").click());
    expect(view.host().querySelector(".warn")?.textContent).toBe("Inserisci almeno il titolo");
    expect(sources()).toHaveLength(0);

    type(view.host().querySelector<HTMLSelectElement>("#source-type")!, "web");
    expect(field("publisher")).toBeNull();
    expect(view.host().querySelector('label[for="source-container"]')?.textContent).toBe("Nome del sito");
    type(view.host().querySelector<HTMLSelectElement>("#source-type")!, "book");
    expect(field("publisher").value).toBe("Einaudi");
  });
});
