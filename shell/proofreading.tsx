// The checker wired into the app: the editor extension with the settings, the
// dictionaries and the LanguageTool client, and the popover beside the editor.
import { useEffect, useMemo, useRef } from "react";
import { logWarn } from "../base/log";
import { createLanguageTool } from "../aids/spelling/languageTool";
import { createPacer } from "../aids/spelling/pacer";
import type { ProofController } from "../aids/spelling/proofController";
import { ProofPopover } from "../aids/spelling/ProofPopover";
import { proofread } from "../aids/spelling/proofread";
import { spellcheckSetting } from "../aids/spelling/proofStatus";
import { createProofStore } from "../aids/spelling/proofStore";
import "../aids/spelling/proof.css";
import { hasHost, invoke } from "../core/host";
import { currentEditor } from "../editor/currentEditor";
import { layingOut } from "../editor/view/layoutSettler";
import { openAssistantAt } from "../services/openAssistant";
import type { ThesisStore } from "../core/thesisStore";
import { appSettings } from "./appSettings";
import { dictionaries } from "./dictionaries";

/** The checker's status and popover, for the views that show them (the assistant panel's status line among them). */
export const proofStore = createProofStore();

async function post(url: string, headers: [string, string][], body: string) {
  if (hasHost()) return invoke("http_request", { method: "POST", url, headers, body });
  const response = await fetch(url, { method: "POST", headers, body });
  return { status: response.status, body: await response.text() };
}

const languageTool = createLanguageTool({
  post,
  pacer: createPacer(
    () => Date.now(),
    (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  ),
  settings: () => appSettings.get(),
  log: logWarn,
});

const WATCHED = ["spellcheck", "ltServer", "customDicts"] as const;

/** The words `now` has that `before` lacked, or null when some word went (everything is then checked again). */
function onlyAdded(now: readonly string[], before: readonly string[]): string[] | null {
  const kept = new Set(now);
  if (before.some((w) => !kept.has(w))) return null;
  const old = new Set(before);
  return now.filter((w) => !old.has(w));
}

const currentLang = (store: ThesisStore) => {
  const s = store.getState();
  return s.viewLang ?? s.project?.meta.languages.primary ?? "it";
};

/** The editor extension for this thesis store, and the popover that goes with it. */
export function useProofreading(thesisStore: ThesisStore) {
  const controller = useRef<ProofController | null>(null);
  const extensions = useMemo(
    () => [
      proofread({
        lang: () => currentLang(thesisStore),
        // Until the stored settings arrive nothing is checked: the user may have
        // chosen another server, or no checking at all.
        setting: () => (appSettings.state.getState().loaded ? spellcheckSetting(appSettings.get().spellcheck) : "off"),
        personal: () => new Set(appSettings.get().personalWords.map((w) => w.toLowerCase())),
        engine: dictionaries.engine,
        languageTool,
        store: proofStore,
        setTimer: (run, ms) => window.setTimeout(run, ms),
        clearTimer: (timer) => window.clearTimeout(timer as number),
        layingOut: (view) => layingOut(view.dom),
        onController: (c) => {
          controller.current = c;
        },
      }),
    ],
    [thesisStore],
  );

  useEffect(
    () =>
      appSettings.state.subscribe((now, before) => {
        if (now.loaded !== before.loaded || WATCHED.some((key) => now.settings[key] !== before.settings[key])) {
          controller.current?.settingsChanged();
          return;
        }
        if (now.settings.personalWords === before.settings.personalWords) return;
        const added = onlyAdded(now.settings.personalWords, before.settings.personalWords);
        if (added === null) controller.current?.settingsChanged();
        else controller.current?.wordsAdded(added);
      }),
    [],
  );
  useEffect(() => {
    let lang = currentLang(thesisStore);
    return thesisStore.subscribe(() => {
      const next = currentLang(thesisStore);
      if (next !== lang) {
        lang = next;
        controller.current?.docChanged();
      }
    });
  }, [thesisStore]);

  const popover = (
    <ProofPopover
      store={proofStore}
      view={() => controller.current?.view() ?? null}
      suggest={(word) => dictionaries.engine.suggestions(word, currentLang(thesisStore))}
      onAddWord={(word) => {
        const words = appSettings.get().personalWords;
        if (!words.includes(word)) void appSettings.update({ personalWords: [...words, word] });
      }}
      onIgnored={() => controller.current?.redraw()}
      onAssistant={({ from, to }) => {
        const editor = currentEditor();
        if (editor) openAssistantAt(editor, thesisStore, from, to);
      }}
    />
  );
  return { extensions, popover };
}
