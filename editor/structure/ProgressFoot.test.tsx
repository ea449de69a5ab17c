import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { doc } from "../../core/storeTestKit";
import { testEnv } from "../../core/modelTestEnv";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { ProgressFoot } from "./ProgressFoot";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

afterEach(() => {
  vi.useRealTimers();
});

describe("the progress foot", () => {
  it.each([
    ["2026-06-30", "Consegna oggi", true],
    ["2026-07-14", "14 giorni alla consegna", true],
    ["2026-07-15", "15 giorni alla consegna", false],
    ["2026-06-01", "Scadenza passata", true],
  ])("with the deadline %s shows the words, the goal and %j", (deadline, text, near) => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(Date.parse("2026-06-30T18:00:00Z"));
    const thesis = newThesis({ wordGoal: 40, deadline }, testEnv());
    const chapters = [
      { id: "a", title: "Uno", numbered: true, content: doc("una due tre quattro cinque") },
      { id: "b", title: "Due", numbered: true, content: doc("sei sette otto nove") },
    ];
    act(() => thesisStore.getState().load({ ...thesis, chapters }, null));
    act(() => view.render(<ProgressFoot />));

    const foot = view.host();
    expect(foot.querySelector(".progress-totals")!.textContent).toBe("11 parole · 2 pagine");
    expect(foot.querySelector(".progress-percent")!.textContent).toBe("28% dell’obiettivo");
    expect(foot.querySelector('[role="progressbar"]')!.getAttribute("aria-valuenow")).toBe("28");
    const line = foot.querySelector(".deadline")!;
    expect(line.textContent).toBe(text);
    expect(line.classList.contains("near")).toBe(near);
  });

  it("shows no goal and no countdown when neither is set", () => {
    act(() => thesisStore.getState().load(newThesis({ wordGoal: 0, deadline: "" }, testEnv()), null));
    act(() => view.render(<ProgressFoot />));
    expect(view.host().querySelector(".progress-goal")).toBeNull();
    expect(view.host().querySelector(".deadline")).toBeNull();
  });
});
