// The app's AI environment: the settings store, the host's HTTP command (a plain
// fetch in the browser build), the desktop opener, the assistant's shared state,
// and the real-time suggestions on whichever chapter editor is current.
import { ANTHROPIC_BASE_URL } from "../core/config";
import { fileBridge } from "../core/fileBridge";
import { hasHost, invoke } from "../core/host";
import { newId } from "../core/ids";
import { onCurrentEditor } from "../editor/currentEditor";
import { AI_TIMEOUT_MS, type AiDeps } from "../services/aiCall";
import type { AiEnvironment } from "../services/aiContext";
import { createAssistantStore } from "../services/assistantStore";
import { fetchSend, hostSend } from "../services/aiTransport";
import { createLiveSuggestions } from "../services/liveSuggestions";
import { appSettings } from "./appSettings";
import { thesisStore } from "./appStore";

const deps: AiDeps = {
  settings: () => appSettings.get(),
  send: hasHost() ? hostSend(invoke) : fetchSend((...args) => fetch(...args)),
  fetch: (...args) => fetch(...args),
  anthropicBase: ANTHROPIC_BASE_URL,
  timeoutMs: AI_TIMEOUT_MS,
};

const assistant = createAssistantStore();

const live = createLiveSuggestions({
  ai: deps,
  assistant,
  lang: () => {
    const s = thesisStore.getState();
    return s.viewLang ?? s.project?.meta.languages.primary ?? "it";
  },
  now: () => Date.now(),
  newId: () => newId(),
  setTimer: (fn, ms) => setTimeout(fn, ms),
  clearTimer: (timer) => clearTimeout(timer as ReturnType<typeof setTimeout>),
});

/** Puts the real-time suggestions on each chapter editor as it appears. */
export function startLiveSuggestions(): () => void {
  return onCurrentEditor((editor) => {
    if (!editor) return live.stop();
    if (!editor.state.plugins.includes(live.plugin)) editor.registerPlugin(live.plugin);
  });
}

export const aiEnvironment: AiEnvironment = {
  settings: appSettings.state,
  updateSettings: (patch) => appSettings.update(patch),
  deps,
  assistant,
  cardRange: (id) => live.rangeOf(id),
  openExternal: (url) => void fileBridge.openExternal(url).catch(() => undefined),
};
