import { act } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { fileBridge } from "../../core/fileBridge";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { citationsTestStore } from "./citationsTestStore";
import { emptySource, type SourceFields } from "../sourceRecord";
import { SourcesPanel } from "./SourcesPanel";

vi.mock("../../core/fileBridge", () => ({ fileBridge: { openTextFile: vi.fn() } }));

const thesisStore = citationsTestStore();
const view = useViewHost(thesisStore);

beforeEach(() => {
  vi.clearAllMocks();
  const state = thesisStore.getState();
  state.load(newThesis({ title: "Tesi" }, state.env), null);
});

const source = (fields: Partial<SourceFields>): SourceFields => ({ ...emptySource(), ...fields });
const button = (label: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent === label)!;
const items = () => [...view.host().querySelectorAll(".source-item")];
const show = () => act(() => view.render(<SourcesPanel />));
/** The reader loads on first use: the import is over when its button is enabled again. */
async function importFile(): Promise<void> {
  await act(async () => button("Importa").click());
  await vi.waitFor(() => expect(button("Importa").disabled).toBe(false));
  await act(async () => {});
}

const BIB = `
@book{eco, author = {Eco, Umberto}, title = {Come si fa una tesi di laurea}, publisher = {Bompiani}, year = 1977}
@article{senza, author = {Rossi, Mario}, journal = {Rivista}, year = 2020}
@misc{who, author = {{World Health Organization}}, title = {World report on vision}, year = {2019}}
@book{rotto, title = {Mai chiuso
`;

describe("the sources panel", () => {
  it("shows a hostile title as text, never as markup", () => {
    thesisStore.getState().addSource(source({ title: '<img src=x onerror="window.hit=1">', authors: [{ family: "<b>Rossi</b>", given: "" }] }));
    show();
    const entry = view.host().querySelector(".source-entry")!;
    expect(entry.querySelector("img, b")).toBeNull();
    expect(entry.textContent).toContain('<img src=x onerror="window.hit=1">');
    expect(entry.textContent).toContain("<b>Rossi</b>");
  });

  it("imports a .bib file, adds the readable entries and lists the skipped ones with their reason", async () => {
    thesisStore.getState().addSource(source({ title: "Come si fa una tesi di laurea", year: "1977" }));
    vi.mocked(fileBridge.openTextFile).mockResolvedValue({ name: "tesi.bib", path: "/tmp/tesi.bib", text: BIB });
    show();
    await importFile();

    expect(fileBridge.openTextFile).toHaveBeenCalledWith([{ name: "Bibliografia (BibTeX, CSL-JSON)", extensions: ["bib", "json"] }]);
    const titles = thesisStore.getState().project!.sources.map((s) => s.title);
    expect(titles).toEqual(["World report on vision", "Come si fa una tesi di laurea"]);
    expect(thesisStore.getState().toast).toMatchObject({ text: "1 fonti importate (1 già presenti)", kind: "warn" });
    const report = [...view.host().querySelectorAll(".import-report li")].map((li) => li.textContent);
    expect(report).toEqual([
      "Voce 3 @article senza non importata: manca il titolo",
      "Voce 5 @book rotto non importata: parentesi graffe non chiuse",
    ]);
  });

  it("leaves the frozen-thesis warning in view when the import is refused", async () => {
    thesisStore.getState().freeze({ at: 1, salt: "0".repeat(32), pinHash: "0".repeat(64) });
    vi.mocked(fileBridge.openTextFile).mockResolvedValue({ name: "tesi.bib", path: null, text: BIB });
    show();
    await importFile();
    expect(thesisStore.getState().project!.sources).toHaveLength(0);
    expect(thesisStore.getState().toast?.text).toBe("La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.");
    expect(view.host().querySelector(".import-report")).toBeNull();
  });

  it("reports an unreadable CSL-JSON file and adds nothing", async () => {
    vi.mocked(fileBridge.openTextFile).mockResolvedValue({ name: "LIBRERIA.JSON", path: null, text: "[{" });
    show();
    await importFile();
    expect(thesisStore.getState().project!.sources).toHaveLength(0);
    expect(thesisStore.getState().toast?.kind).toBe("error");
    expect(thesisStore.getState().toast?.text).toMatch(/^File non leggibile: ./);
  });

  it("lists sources in bibliography order, searches from six on and deletes after asking", () => {
    const names = ["Zeri", "Bianchi", "Rossi", "Amato", "Verdi", "Neri"];
    for (const family of names) thesisStore.getState().addSource(source({ title: `Opera di ${family}`, authors: [{ family, given: "" }], doi: family === "Verdi" ? "10.5555/verdi" : "" }));
    show();
    expect(items().map((li) => li.querySelector(".source-entry")!.textContent!.split(",")[0])).toEqual(["Amato", "Bianchi", "Neri", "Rossi", "Verdi", "Zeri"]);

    const search = view.host().querySelector<HTMLInputElement>("input[type=search]")!;
    const type = (value: string) =>
      act(() => {
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(search, value);
        search.dispatchEvent(new Event("input", { bubbles: true }));
      });
    type("5555/VER");
    expect(items()).toHaveLength(1);
    type("nessuno");
    expect(view.host().querySelector(".empty")?.textContent).toBe("Nessun risultato.");
    type("");

    const confirm = vi.spyOn(window, "confirm").mockReturnValueOnce(false).mockReturnValueOnce(true);
    act(() => (items()[0]!.querySelector("button.danger") as HTMLButtonElement).click());
    expect(items()).toHaveLength(6);
    act(() => (items()[0]!.querySelector("button.danger") as HTMLButtonElement).click());
    expect(confirm).toHaveBeenCalledWith("Eliminare la fonte?");
    expect(items()).toHaveLength(5);
  });

  it("counts the citations of each source and warns before deleting a cited one, whose citations stay", () => {
    const state = thesisStore.getState();
    const cited = state.addSource(source({ title: "Citata" }))!.id;
    state.addSource(source({ title: "Mai citata" }));
    const chapter = state.project!.chapters[0]!;
    const cite = (id: string) => ({ type: "cite", attrs: { id, sourceId: cited, locator: "" } });
    state.updateChapter(chapter.id, { content: { type: "doc", content: [{ type: "paragraph", content: [cite("c1"), cite("c2")] }] } });
    show();
    expect(items().map((li) => li.querySelector(".source-count")!.textContent)).toEqual(["citata 2×", "non citata"]);

    const confirm = vi.spyOn(window, "confirm").mockReturnValue(true);
    act(() => (items()[0]!.querySelector("button.danger") as HTMLButtonElement).click());
    expect(confirm).toHaveBeenCalledWith("La fonte è citata 2 volte: le citazioni resteranno segnalate come non valide. Eliminarla?");
    expect(thesisStore.getState().project!.sources.map((s) => s.title)).toEqual(["Mai citata"]);
    expect(JSON.stringify(thesisStore.getState().project!.chapters[0]!.content)).toContain('"c2"');
  });

  it.each<[string, Record<string, unknown>]>([
    ["Cita nel testo", { dialog: "cite", editingSourceId: "mine" }],
    ["Modifica", { dialog: "source", editingSourceId: "mine" }],
    ["Umanistico italiano (note)", { dialog: "thesisSettings", settingsTab: "bibliography" }],
    ["Aggiungi fonte", { dialog: "source", editingSourceId: null }],
  ])("%s opens its dialog", (label, expected) => {
    const id = thesisStore.getState().addSource(source({ title: "Opera" }))!.id;
    show();
    act(() => button(label).click());
    const want = { ...expected, ...(expected.editingSourceId === "mine" ? { editingSourceId: id } : {}) };
    expect(thesisStore.getState()).toMatchObject(want);
  });
});
