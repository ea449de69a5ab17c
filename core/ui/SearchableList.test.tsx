import { act } from "react";
import { describe, expect, it } from "vitest";
import { createThesisStore } from "../thesisStore";
import { useViewHost } from "../viewTestKit";
import { SearchableList } from "./SearchableList";

const view = useViewHost(createThesisStore());

const contains = (items: readonly string[], query: string) => items.filter((item) => item.includes(query.trim()));

function show(items: string[]): void {
  act(() =>
    view.render(
      <SearchableList items={items} searchFrom={3} search={contains} searchLabel="Cerca" emptyText="Ancora niente." listClassName="list">
        {(shown) => shown.map((item) => <li key={item}>{item}</li>)}
      </SearchableList>,
    ),
  );
}

function type(value: string): void {
  const field = view.host().querySelector<HTMLInputElement>("input[type=search]")!;
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, value);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const field = () => view.host().querySelector<HTMLInputElement>("input[type=search]");
const shown = () => [...view.host().querySelectorAll("li")].map((li) => li.textContent);
const empty = () => view.host().querySelector(".empty")?.textContent ?? null;

describe("a searchable panel list", () => {
  it.each([
    [[], false, "Ancora niente."],
    [["uno", "due"], false, null],
    [["uno", "due", "tre"], true, null],
  ])("of %j has a search field: %s, and says %s", (items, searchable, said) => {
    show(items);
    expect(field() !== null).toBe(searchable);
    expect(field()?.getAttribute("aria-label") ?? "Cerca").toBe("Cerca");
    expect(empty()).toBe(said);
  });

  it("filters, tells an empty result apart and shows everything again when the list gets short", () => {
    show(["uno", "due", "tre"]);
    type(" u ");
    expect(shown()).toEqual(["uno", "due"]);
    type("quattro");
    expect(empty()).toBe("Nessun risultato.");
    type("   ");
    expect(shown()).toEqual(["uno", "due", "tre"]);
    type("uno");
    show(["due", "tre"]);
    expect(field()).toBeNull();
    expect(shown()).toEqual(["due", "tre"]);
  });
});
