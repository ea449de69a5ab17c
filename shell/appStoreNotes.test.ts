// @vitest-environment node
// The app's store keeps its notes index current: a store left on the empty
// placeholder, or one that skipped a change, would show stale note texts.
import { afterEach, describe, expect, it } from "vitest";
import { thesisStore } from "./appStore";
import { testEnv } from "../core/modelTestEnv";
import { newThesis } from "../core/thesisDefaults";
import { chapter, p } from "../editor/testNodes";
import { runsToText } from "../citations/styles/runs";
import { book } from "../citations/styles/testSources";

describe("the app's store and the notes index", () => {
  afterEach(() => thesisStore.getState().close());

  it("follows edits of sources, citation settings and the primary language", () => {
    const base = newThesis({ title: "Tesi" }, testEnv());
    const cites = p({ type: "cite", attrs: { id: "k1", sourceId: "book", locator: "5" } }, { type: "cite", attrs: { id: "k2", sourceId: "book", locator: "6" } });
    thesisStore.getState().load({ ...base, sources: [book], chapters: [chapter("c1", "Uno", true, cites)] }, null);
    const s = thesisStore.getState;
    const second = () => runsToText(s().notesIndex.byChapter["c1"]![1]!.text);

    expect(s().notesIndex.numbers).toEqual({ k1: 1, k2: 2 });
    expect(second()).toBe("Ivi, p. 6.");

    s().setLanguages({ primary: "de", secondary: [] });
    expect(second()).toBe("Ebd., S. 6.");
    s().setLanguages({ primary: "it", secondary: [] });

    s().updateMeta({ citationStyle: "chicago" });
    expect(second()).toBe("Ibid., 6.");

    s().updateMeta({ citationStyle: "apa" });
    expect(runsToText(s().notesIndex.inline["k1"]!)).toBe("(Didud, 1958, p. 5)");
    s().updateSource("book", { year: "1960" });
    expect(runsToText(s().notesIndex.inline["k1"]!)).toBe("(Didud, 1960, p. 5)");

    s().removeSource("book");
    expect(runsToText(s().notesIndex.inline["k1"]!)).toBe("[fonte eliminata]");
    expect(s().notesIndex.cited.size).toBe(0);
  });
});
