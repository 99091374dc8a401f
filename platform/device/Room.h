#pragma once

#include "device/Device.h"

namespace arshow {

/// A simulated place with a textured floor and walls, and posters, drawn into camera pictures.
class Room final : public Device {
public:
    /// An empty room.
    explicit Room(float horizontalFieldOfView);
    /// Reads a room file; an error names the file and the key.
    Room(const std::string& file, float horizontalFieldOfView);
    ~Room() override;

    /// The camera's pose in the room. For whoever carries the device: the player never learns it.
    Pose Carried() const;
    /// Keeps within the walls.
    void Carry(const Pose& pose);
};

}  // namespace arshow
