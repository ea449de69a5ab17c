// The page's script, run on the exported page with a stand-in for the
// intersection observer so the test decides what is on screen.
import { afterEach, expect, it } from "vitest";
import { exportInput, sampleThesis } from "../export/exportTestKit";
import { exportWebPage } from "./exportWebPage";

type Seen = (entries: Array<{ target: Element; isIntersecting: boolean }>) => void;
type Host = { IntersectionObserver?: unknown };

afterEach(() => {
  delete (window as Host).IntersectionObserver;
  document.body.className = "";
  document.body.innerHTML = "";
});

it("opens and closes the drawer and marks the side-bar entry of the part in view", async () => {
  let seen: Seen = () => undefined;
  let margin = "";
  const observed: string[] = [];
  (window as Host).IntersectionObserver = class {
    constructor(callback: Seen, options: { rootMargin: string }) {
      seen = callback;
      margin = options.rootMargin;
    }
    observe(target: Element) {
      observed.push(target.id);
    }
  };
  const page = new DOMParser().parseFromString(await exportWebPage(exportInput(sampleThesis())), "text/html");
  const script = page.querySelector("script")!.textContent!;
  page.querySelector("script")!.remove();
  document.body.innerHTML = page.body.innerHTML;
  new Function(script)();

  const menu = document.querySelector<HTMLButtonElement>(".menu")!;
  menu.click();
  expect([document.body.classList.contains("open"), menu.getAttribute("aria-expanded")]).toEqual([true, "true"]);
  document.querySelector<HTMLAnchorElement>('.side a[href="#fx-c2"]')!.click();
  expect([document.body.classList.contains("open"), menu.getAttribute("aria-expanded")]).toEqual([false, "false"]);

  expect(margin).toBe("0px 0px -70% 0px");
  expect(observed).toEqual(["fx-c1", "fx-s1", "fx-c2", "fx-s3", "fx-c3", "bibliografia"]);
  const on = () => [...document.querySelectorAll(".side a.on")].map((a) => a.getAttribute("href"));
  seen([{ target: document.getElementById("fx-s1")!, isIntersecting: true }]);
  expect(on()).toEqual(["#fx-s1"]);
  seen([
    { target: document.getElementById("bibliografia")!, isIntersecting: true },
    { target: document.getElementById("fx-c3")!, isIntersecting: false },
  ]);
  expect(on()).toEqual(["#bibliografia"]);
});
