// The views' way to the AI settings, the service layer and the assistant's state.
// The shell hands its own down; a test hands one pointed at a local fake.
import { createContext, useContext } from "react";
import { useStore } from "zustand";
import type { AiDeps } from "./aiCall";
import type { AiSettings } from "./aiChoice";
import type { AssistantStore } from "./assistantStore";

export interface SettingsSource {
  getState(): { settings: AiSettings };
  getInitialState(): { settings: AiSettings };
  subscribe(listener: (state: { settings: AiSettings }, previous: { settings: AiSettings }) => void): () => void;
}

export interface AiEnvironment {
  settings: SettingsSource;
  updateSettings(patch: Partial<AiSettings>): Promise<void>;
  deps: AiDeps;
  assistant: AssistantStore;
  /** A suggestion card's sentence range as it stands now, or null once it changed. */
  cardRange(cardId: string): { from: number; to: number } | null;
  openExternal(url: string): void;
}

export const AiEnvironmentContext = createContext<AiEnvironment | null>(null);

export function useAiEnvironment(): AiEnvironment {
  const env = useContext(AiEnvironmentContext);
  if (!env) throw new Error("no AI environment above this view");
  return env;
}

export function useAiSettings<T>(selector: (settings: AiSettings) => T): T {
  return useStore(useAiEnvironment().settings, (s) => selector(s.settings));
}
