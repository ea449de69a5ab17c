// The app's store numbers with the editor's outline and renumbers titles with it:
// a store left on the empty placeholders would show no cross-reference labels at all.
import { afterEach, describe, expect, it } from "vitest";
import { thesisStore } from "./appStore";
import { doc, storeKit } from "../core/storeTestKit";
import { h } from "../editor/testNodes";

describe("the app's store", () => {
  afterEach(() => thesisStore.getState().close());

  it("builds the outline in the primary language and rewrites numbered titles when chapters move", () => {
    const base = storeKit().sample();
    const chapters = [
      { id: "i", title: "Introduzione", numbered: false, content: doc("") },
      { id: "a", title: "Capitolo 1 – Teoria", numbered: true, content: { type: "doc" as const, content: [h(2, "s", "Quadro")] } },
      { id: "b", title: "Capitolo 2 – Metodo", numbered: true, content: doc("") },
    ];
    thesisStore.getState().load({ ...base, chapters }, null);
    expect(thesisStore.getState().outline.targets["s"]!.label).toBe("§ 1.1");

    thesisStore.getState().moveChapter(2, 1);
    const s = thesisStore.getState();
    expect(s.project!.chapters.map((c) => c.title)).toEqual(["Introduzione", "Capitolo 1 – Metodo", "Capitolo 2 – Teoria"]);
    expect(s.outline.targets["s"]!.label).toBe("§ 2.1");
    expect(s.outline.targets["b"]!.label).toBe("Capitolo 1");
  });
});
