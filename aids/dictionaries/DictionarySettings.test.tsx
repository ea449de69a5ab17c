import { act } from "react";
import { useViewHost } from "../../core/viewTestKit";
import { describe, expect, it, vi } from "vitest";
import { catalogueFor } from "./catalogue";
import type { DictRecord } from "./dictRecord";
import { DictionarySettings, type DictionarySettingsProps } from "./DictionarySettings";
import { ImportError, WEB_PAGE_NOT_DICTIONARY } from "./importError";

const view = useViewHost();

const italian: DictRecord = {
  id: "d1",
  name: "Italiano",
  lang: "it",
  kind: "spelling",
  format: "hunspell",
  source: catalogueFor("it")[0]!.url,
  count: 1200,
  enabled: true,
  added: 0,
};

function render(service: Partial<DictionarySettingsProps["service"]>, records: unknown[] = [italian]) {
  const full = { chooseAndImport: vi.fn(), importLink: vi.fn(), remove: vi.fn(), setEnabled: vi.fn(), ...service };
  act(() =>
    view.render(<DictionarySettings service={full} records={records} thesisLanguages={["it", "en"]} uiLang="it" openExternal={() => undefined} />),
  );
  return full;
}

const buttons = (label: string) => [...view.host().querySelectorAll("button")].filter((b) => b.textContent === label);

async function submitLink(address: string) {
  const input = view.host().querySelector<HTMLInputElement>('input[type="url"]')!;
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, address);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await act(async () => {
    input.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true }));
  });
}

describe("DictionarySettings", () => {
  it("lists the installed dictionaries and marks catalogue entries already added", () => {
    const service = render({}, [italian, { junk: true }]);
    expect(view.host().querySelector(".dictionary")?.textContent).toContain("Ortografia · 1200 parole");
    expect(view.host().textContent).toContain("già aggiunto");
    expect(buttons("Aggiungi")).toHaveLength(1);
    act(() => buttons("Elimina")[0]!.click());
    expect(service.remove).toHaveBeenCalledWith("d1");
  });

  it("imports a link on Enter and reports the names with their counts", async () => {
    const added: DictRecord = { ...italian, id: "d2", name: "Sinonimi", kind: "thesaurus", count: 3 };
    const service = render({ importLink: vi.fn(async () => [added]) });
    await submitLink("https://example.org/sinonimi.txt");
    expect(service.importLink).toHaveBeenCalledWith("https://example.org/sinonimi.txt", { lang: "it", kind: "auto" });
    expect(view.host().querySelector('[role="status"]')?.textContent).toBe("Aggiunto: Sinonimi (3 voci)");
  });

  it("shows an import error with its values", async () => {
    render({ importLink: vi.fn(async () => Promise.reject(new ImportError(WEB_PAGE_NOT_DICTIONARY, { name: "x.dic" }))) });
    await submitLink("https://example.org/x.dic");
    expect(view.host().querySelector('[role="status"]')?.textContent).toBe("Il link x.dic porta a una pagina web, non a un dizionario.");
  });

  it("adds a catalogue entry under a name made of language, kind and provider", async () => {
    const importLink = vi.fn(async (_url: string, _options: unknown) => [] as DictRecord[]);
    render({ importLink }, []);
    await act(async () => buttons("Aggiungi")[1]!.click());
    const [url, options] = importLink.mock.calls[0]!;
    expect(url).toMatch(/th_it_IT_v2\.dat$/);
    expect(options).toEqual({ lang: "it", kind: "thesaurus", name: "italiano — sinonimi e contrari (LibreOffice)" });
  });
});
