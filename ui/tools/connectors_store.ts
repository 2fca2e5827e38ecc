import { create } from 'zustand';
import { is_record, is_text, list_of, text_or } from '@/base/json';
import { random_id } from '@/base/random_id';
import { first_characters } from '@/base/text';
import { read_stored, write_stored } from '@/state/stored_json';
import type { ConnectorSwitches } from './connectors';
import type { StyleSkill, StyleSwitches } from './style_skills';

export const max_skill_name = 60;
export const max_skill_instruction = 2000;
const max_skill_description = 140;
const max_custom_skills = 20;

const store_key = 'connectors';

/** Earlier versions stored this address for everyone, though few ran a server there. */
const former_default_searxng = 'http://127.0.0.1:8888';

export interface ConnectorsRecord extends ConnectorSwitches, StyleSwitches {
  /** Empty means none. */
  searxngUrl: string;
  /** By the name of a SKILL.md skill. */
  fileSkills: Record<string, boolean>;
}

interface ConnectorsState extends ConnectorsRecord {
  loaded: boolean;
  /** Never fails: whatever cannot be read takes its default. */
  load(): Promise<void>;
  setConnector(id: string, on: boolean): void;
  setSkill(id: string, on: boolean): void;
  setFileSkill(name: string, on: boolean): void;
  /** Null when the skill was added and switched on, else why it was not. */
  addSkill(name: string, instruction: string): string | null;
  removeSkill(id: string): void;
  setSearxng(url: string): void;
}

function read_switches(stored: unknown): Record<string, boolean> {
  const entries = is_record(stored) ? Object.entries(stored) : [];
  return Object.fromEntries(entries.map(([name, on]) => [name, Boolean(on)]));
}

function custom_skill(id: string, name: string, instruction: string): StyleSkill {
  const description = first_characters(instruction, max_skill_description);
  return { id, name, description, instruction, custom: true };
}

function is_stored_skill(value: unknown): value is StyleSkill {
  return is_record(value) && [value.id, value.name, value.instruction].every(is_text);
}

function read_record(stored: unknown): ConnectorsRecord {
  const record = is_record(stored) ? stored : {};
  const searxng_url = text_or(record.searxngUrl, '');

  return {
    connectors: read_switches(record.connectors),
    skills: read_switches(record.skills),
    custom: list_of(record.custom, is_stored_skill).map((skill) =>
      custom_skill(skill.id, skill.name, skill.instruction),
    ),
    searxngUrl: searxng_url === former_default_searxng ? '' : searxng_url,
    fileSkills: read_switches(record.fileSkills),
  };
}

function skill_refusal(name: string, instruction: string, skill_count: number): string | null {
  if (name === '' || instruction === '') return 'Заполните название и инструкцию';
  if (name.length > max_skill_name) return `Название длиннее ${max_skill_name} символов`;
  if (instruction.length > max_skill_instruction) {
    return `Инструкция длиннее ${max_skill_instruction} символов`;
  }
  if (skill_count >= max_custom_skills) return `Не больше ${max_custom_skills} своих скиллов`;
  return null;
}

export const ConnectorsStore = create<ConnectorsState>()((set, get) => {
  function save(patch: Partial<ConnectorsRecord>) {
    set(patch);

    const { connectors, skills, custom, searxngUrl, fileSkills } = get();
    write_stored(store_key, { connectors, skills, custom, searxngUrl, fileSkills });
  }

  return {
    ...read_record({}),
    loaded: false,

    async load() {
      set({ ...read_record(await read_stored(store_key)), loaded: true });
    },

    setConnector: (id, on) => save({ connectors: { ...get().connectors, [id]: on } }),
    setSkill: (id, on) => save({ skills: { ...get().skills, [id]: on } }),
    setFileSkill: (name, on) => save({ fileSkills: { ...get().fileSkills, [name]: on } }),
    setSearxng: (url) => save({ searxngUrl: url.trim() }),

    addSkill(name, instruction) {
      const { custom, skills } = get();
      const id = `c_${Date.now().toString(36)}${random_id(4)}`;
      const skill = custom_skill(id, name.trim(), instruction.trim());

      const refusal = skill_refusal(skill.name, skill.instruction, custom.length);
      if (!refusal) save({ custom: [...custom, skill], skills: { ...skills, [id]: true } });
      return refusal;
    },

    removeSkill(id) {
      const { [id]: _removed, ...skills } = get().skills;
      save({ custom: get().custom.filter((skill) => skill.id !== id), skills });
    },
  };
});

export function load_connectors_once(): void {
  const { loaded, load } = ConnectorsStore.getState();
  if (!loaded) load();
}

export function file_skill_enabled(name: string): boolean {
  return ConnectorsStore.getState().fileSkills[name] !== false;
}
